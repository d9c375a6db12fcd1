'''A python3-dbusmock template of ModemManager's D-Bus objects, as its published interface
description names them: the manager (an ObjectManager at /org/freedesktop/ModemManager1), modems
with their Modem, Modem3gpp, Modem3gpp.Ussd and Messaging interfaces, their SIM, bearers and SMS.

Tests drive it through the control interface org.tolvaro.MockModemManager on the manager's
object: add and remove modems, change their registration, connect a bearer, let an SMS arrive,
and say how the next USSD request is answered (at once, late, never, or with an error).
'''

import dbus
import dbusmock
from dbusmock import mockobject
from gi.repository import GLib

BUS_NAME = 'org.freedesktop.ModemManager1'
MAIN_OBJ = '/org/freedesktop/ModemManager1'
MAIN_IFACE = 'org.freedesktop.ModemManager1'
SYSTEM_BUS = True
IS_OBJECT_MANAGER = True

CONTROL = 'org.tolvaro.MockModemManager'
MODEM = 'org.freedesktop.ModemManager1.Modem'
GPP = 'org.freedesktop.ModemManager1.Modem.Modem3gpp'
USSD = 'org.freedesktop.ModemManager1.Modem.Modem3gpp.Ussd'
MESSAGING = 'org.freedesktop.ModemManager1.Modem.Messaging'
SIM = 'org.freedesktop.ModemManager1.Sim'
BEARER = 'org.freedesktop.ModemManager1.Bearer'
SMS = 'org.freedesktop.ModemManager1.Sms'

USSD_IDLE, USSD_ACTIVE, USSD_USER_RESPONSE = 1, 2, 3
MODEM_REGISTERED, MODEM_CONNECTED = 8, 11


def load(mock, parameters):
    mock.AddProperties(MAIN_IFACE, {'Version': dbus.String('1.20.4')})
    mock.AddMethod(MAIN_IFACE, 'ScanDevices', '', '', '')
    mock.counts = {'modem': 0, 'bearer': 0, 'sms': 0}


def _next(mock, kind):
    mock.counts[kind] += 1
    return mock.counts[kind] - 1


@dbus.service.method(CONTROL, in_signature='a{sv}', out_signature='o')
def AddModem(self, options):
    '''A registered modem. Options: OperatorCode, OperatorName, RegistrationState,
    SimIdentifier, Ussd (false: no USSD interface), Messaging (false: none).'''
    n = _next(self, 'modem')
    path = f'{MAIN_OBJ}/Modem/{n}'
    sim = f'{MAIN_OBJ}/SIM/{n}'
    self.AddObject(sim, SIM, {
        'Active': dbus.Boolean(True),
        'SimIdentifier': dbus.String(options.get('SimIdentifier', f'894910000000000{n:04d}')),
        'Imsi': dbus.String(f'26201000000{n:04d}'),
        'OperatorIdentifier': dbus.String(options.get('OperatorCode', '26201')),
    }, [])
    self.AddObject(path, MODEM, {
        'State': dbus.Int32(MODEM_REGISTERED),
        'Sim': dbus.ObjectPath(sim),
        'Bearers': dbus.Array([], signature='o'),
        'OwnNumbers': dbus.Array(['+491701234567'], signature='s'),
        'Manufacturer': dbus.String('Mock'),
        'Model': dbus.String('Mock modem'),
    }, [])
    modem = mockobject.objects[path]
    modem.AddProperties(GPP, {
        'Imei': dbus.String('490154203237518'),
        'RegistrationState': dbus.UInt32(options.get('RegistrationState', 1)),
        'OperatorCode': dbus.String(options.get('OperatorCode', '26201')),
        'OperatorName': dbus.String(options.get('OperatorName', 'Mock Telecom')),
    })
    if options.get('Ussd', True):
        modem.AddProperties(USSD, {
            'State': dbus.UInt32(USSD_IDLE),
            'NetworkNotification': dbus.String(''),
            'NetworkRequest': dbus.String(''),
        })
    if options.get('Messaging', True):
        modem.AddProperties(MESSAGING, {
            'Messages': dbus.Array([], signature='o'),
            'SupportedStorages': dbus.Array([dbus.UInt32(2)], signature='u'),
            'DefaultStorage': dbus.UInt32(2),
        })
    modem.ussd = {'mode': 'reply', 'text': '', 'delay': 0, 'state': USSD_IDLE, 'error': ''}
    modem.pending = []
    self.object_manager_emit_added(path)
    return dbus.ObjectPath(path)


@dbus.service.method(CONTROL, in_signature='o', out_signature='')
def RemoveModem(self, path):
    self.object_manager_emit_removed(path)
    self.RemoveObject(path)


@dbus.service.method(CONTROL, in_signature='ossu', out_signature='')
def SetUssd(self, path, mode, text, delay_ms):
    '''How the next USSD requests are answered: mode "reply" (text, after delay_ms), "menu"
    (text, leaving the session waiting for a response), "never", or "error" (text is the
    D-Bus error name).'''
    mockobject.objects[path].ussd = {'mode': str(mode), 'text': str(text), 'delay': int(delay_ms)}


@dbus.service.method(CONTROL, in_signature='ouss', out_signature='')
def SetRegistration(self, path, state, code, name):
    mockobject.objects[path].UpdateProperties(GPP, {
        'RegistrationState': dbus.UInt32(state),
        'OperatorCode': dbus.String(code),
        'OperatorName': dbus.String(name),
    })


@dbus.service.method(CONTROL, in_signature='os', out_signature='o')
def ConnectBearer(self, path, interface):
    n = _next(self, 'bearer')
    bearer = f'{MAIN_OBJ}/Bearer/{n}'
    self.AddObject(bearer, BEARER, {
        'Interface': dbus.String(interface),
        'Connected': dbus.Boolean(True),
        'Suspended': dbus.Boolean(False),
        'IpTimeout': dbus.UInt32(20),
        'BearerType': dbus.UInt32(1),
    }, [])
    modem = mockobject.objects[path]
    bearers = list(modem.props[MODEM]['Bearers']) + [dbus.ObjectPath(bearer)]
    modem.UpdateProperties(MODEM, {'Bearers': dbus.Array(bearers, signature='o'),
                                   'State': dbus.Int32(MODEM_CONNECTED)})
    return dbus.ObjectPath(bearer)


@dbus.service.method(CONTROL, in_signature='ob', out_signature='')
def SetBearerConnected(self, bearer, connected):
    mockobject.objects[bearer].UpdateProperties(BEARER, {'Connected': dbus.Boolean(connected)})


@dbus.service.method(CONTROL, in_signature='ossu', out_signature='o')
def ReceiveSms(self, path, number, text, state):
    '''An SMS arrives on the modem (state 3 received, 2 still arriving).'''
    n = _next(self, 'sms')
    sms = f'{MAIN_OBJ}/SMS/{n}'
    self.AddObject(sms, SMS, {
        'State': dbus.UInt32(state),
        'PduType': dbus.UInt32(1),
        'Number': dbus.String(number),
        'Text': dbus.String(text),
        'Timestamp': dbus.String('2027-01-04T10:02:00+01'),
        'Storage': dbus.UInt32(2),
    }, [])
    modem = mockobject.objects[path]
    messages = list(modem.props[MESSAGING]['Messages']) + [dbus.ObjectPath(sms)]
    modem.props[MESSAGING]['Messages'] = dbus.Array(messages, signature='o')
    modem.EmitSignal(MESSAGING, 'Added', 'ob', [dbus.ObjectPath(sms), dbus.Boolean(True)])
    return dbus.ObjectPath(sms)


@dbus.service.method(CONTROL, in_signature='o', out_signature='')
def CompleteSms(self, sms):
    mockobject.objects[sms].UpdateProperties(SMS, {'State': dbus.UInt32(3)})


@dbus.service.method(USSD, in_signature='s', out_signature='s', async_callbacks=('ok', 'err'))
def Initiate(self, command, ok, err):
    if not hasattr(self, 'ussd'):
        err(dbus.exceptions.DBusException('no USSD here',
                                          name='org.freedesktop.DBus.Error.UnknownMethod'))
        return
    if self.props[USSD]['State'] != USSD_IDLE:
        err(dbus.exceptions.DBusException(
            'There is already an ongoing USSD session',
            name='org.freedesktop.ModemManager1.Error.Core.WrongState'))
        return
    behaviour = self.ussd
    if behaviour['mode'] == 'error':
        err(dbus.exceptions.DBusException('refused', name=behaviour['text']))
        return
    self.UpdateProperties(USSD, {'State': dbus.UInt32(USSD_ACTIVE)})
    if behaviour['mode'] == 'never':
        self.pending.append((ok, err))
        return

    def answer():
        menu = behaviour['mode'] == 'menu'
        self.UpdateProperties(USSD, {
            'State': dbus.UInt32(USSD_USER_RESPONSE if menu else USSD_IDLE),
            'NetworkRequest': dbus.String(behaviour['text'] if menu else ''),
        })
        ok(behaviour['text'])
        return False

    if behaviour['delay']:
        GLib.timeout_add(behaviour['delay'], answer)
    else:
        answer()


@dbus.service.method(USSD, in_signature='s', out_signature='s')
def Respond(self, response):
    return ''


@dbus.service.method(USSD, in_signature='', out_signature='')
def Cancel(self):
    self.UpdateProperties(USSD, {'State': dbus.UInt32(USSD_IDLE), 'NetworkRequest': ''})
