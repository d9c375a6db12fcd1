#!/usr/bin/env python3
"""Fills the translation files (translations/tolvaro_LANG.ts, as lupdate makes them) from the
translators' dictionaries, English text -> translation, one JSON object a language:

    fill_translations.py DICTIONARIES_DIR translations/tolvaro_*.ts
    fill_translations.py DICTIONARIES_DIR --desktop share/Tolvaro.desktop

Each message is looked up by its source text (DICTIONARIES_DIR/tr_LANG.json). A text the
dictionary lacks is tried as "%1" followed by a text it has (a message that once was glued);
the texts below that no dictionary holds (symbols, the layout direction, the plural forms) are
filled from this script's own tables. A message found nowhere stays unfinished and is listed,
with its context, in DICTIONARIES_DIR/missing_LANG.json for the translators' next pass.

With --desktop, the desktop entry's GenericName, Comment and Keywords get a line for each
language (GenericName[de]=...), from the same dictionaries.
"""

import json
import os
import re
import sys
import xml.etree.ElementTree as ET

RIGHT_TO_LEFT = {"ar", "fa"}

# Scripts whose letters join or stack into clusters: an access key's "&" inside a word splits
# the word where Qt shapes it (a Devanagari vowel sign shows apart from its consonant, an
# Arabic letter loses its joined form), so the key goes to the first letter of its word.
SHAPED = {"ar", "fa", "hi", "bn"}
# In Devanagari and Bengali even the first letter of a word is the start of a cluster that Qt's
# underline splits, so the key is the English one, a Latin letter in brackets after the text.
LATIN_KEYS = {"hi", "bn"}


def source_key(source):
    """The access key letter of an English text, or None."""
    i = 0
    while i < len(source) - 1:
        if source.startswith("&&", i):
            i += 2
        elif source[i] == "&":
            return source[i + 1]
        else:
            i += 1
    return None


def latin_key(source, text):
    """The text without its access key, and the source's key in brackets after it (before a
    closing ellipsis or colon)."""
    key = source_key(source)
    if key is None:
        return text
    bare = text.replace("&&", "\0").replace("&", "").replace("\0", "&&")
    for end in ("...", "\u2026", ":"):
        if bare.endswith(end):
            return f"{bare[:-len(end)].rstrip()} (&{key.upper()}){end}"
    return f"{bare} (&{key.upper()})"


def key_at_word_start(text):
    """Moves each access key ("&", not "&&") of the text to the start of the word it is in."""
    out, i = [], 0
    while i < len(text):
        if text.startswith("&&", i):
            out.append("&&")
            i += 2
        elif text[i] == "&":
            word_start = len(out)
            while word_start > 0 and not out[word_start - 1].isspace() and out[word_start - 1] != "&&":
                word_start -= 1
            out.insert(word_start, "&")
            i += 1
        else:
            out.append(text[i])
            i += 1
    return "".join(out)

# Texts that are symbols, the same in every language (a right-to-left text shows ">>" mirrored,
# pointing the way it runs).
SYMBOLS = {"_": "_", "X": "X", ">>": ">>"}

# The plural forms, in the order lupdate gives the language's numerus forms (Arabic: zero,
# one, two, few, many, other; Polish, Russian, Ukrainian: one, few, many). Where the
# language has fewer forms than listed, the first ones are used.
PLURALS = {
    "%n sessions": {
        "ar": ["%n جلسة", "جلسة واحدة", "جلستان", "%n جلسات", "%n جلسة", "%n جلسة"],
        "bn": ["%nটি সেশন", "%nটি সেশন"],
        "de": ["%n Sitzung", "%n Sitzungen"],
        "es": ["%n sesión", "%n sesiones"],
        "fa": ["%n نشست", "%n نشست"],
        "fr": ["%n session", "%n sessions"],
        "hi": ["%n सत्र", "%n सत्र"],
        "id": ["%n sesi", "%n sesi"],
        "pl": ["%n sesja", "%n sesje", "%n sesji"],
        "pt_BR": ["%n sessão", "%n sessões"],
        "ru": ["%n сеанс", "%n сеанса", "%n сеансов"],
        "tr": ["%n oturum", "%n oturum"],
        "uk": ["%n сеанс", "%n сеанси", "%n сеансів"],
    },
    "%n minutes": {
        "ar": ["%n دقيقة", "دقيقة واحدة", "دقيقتان", "%n دقائق", "%n دقيقة", "%n دقيقة"],
        "bn": ["%n মিনিট", "%n মিনিট"],
        "de": ["%n Minute", "%n Minuten"],
        "es": ["%n minuto", "%n minutos"],
        "fa": ["%n دقیقه", "%n دقیقه"],
        "fr": ["%n minute", "%n minutes"],
        "hi": ["%n मिनट", "%n मिनट"],
        "id": ["%n menit", "%n menit"],
        "pl": ["%n minuta", "%n minuty", "%n minut"],
        "pt_BR": ["%n minuto", "%n minutos"],
        "ru": ["%n минута", "%n минуты", "%n минут"],
        "tr": ["%n dakika", "%n dakika"],
        "uk": ["%n хвилина", "%n хвилини", "%n хвилин"],
    },
}

# Texts written after the dictionaries were made.
EXTRA = {
    "History": {
        "ar": "السجل التاريخي", "bn": "ইতিহাস", "de": "Verlauf", "es": "Historial",
        "fa": "تاریخچه", "fr": "Historique", "hi": "इतिहास", "id": "Riwayat", "pl": "Historia",
        "pt_BR": "Histórico", "ru": "История", "tr": "Geçmiş", "uk": "Історія",
    },
    "Cost": {
        "ar": "التكلفة", "bn": "খরচ", "de": "Kosten", "es": "Coste", "fa": "هزینه",
        "fr": "Coût", "hi": "लागत", "id": "Biaya", "pl": "Koszt", "pt_BR": "Custo",
        "ru": "Стоимость", "tr": "Maliyet", "uk": "Вартість",
    },
    "is not Tolvaro's history: it holds %1": {
        "ar": "ليس سجل Tolvaro التاريخي: يحتوي على %1",
        "bn": "Tolvaro-র ইতিহাস নয়: এতে আছে %1",
        "de": "ist nicht der Verlauf von Tolvaro: sie enthält %1",
        "es": "no es el historial de Tolvaro: contiene %1",
        "fa": "تاریخچهٔ Tolvaro نیست: %1 را در خود دارد",
        "fr": "n’est pas l’historique de Tolvaro : il contient %1",
        "hi": "Tolvaro का इतिहास नहीं है: इसमें %1 है",
        "id": "bukan riwayat Tolvaro: isinya %1",
        "pl": "nie jest historią programu Tolvaro: zawiera %1",
        "pt_BR": "não é o histórico do Tolvaro: contém %1",
        "ru": "не является историей Tolvaro: в нём %1",
        "tr": "Tolvaro'nun geçmişi değil: içinde %1 var",
        "uk": "не є історією Tolvaro: у ньому %1",
    },
    "no sessions": {
        "ar": "لا جلسات", "bn": "কোনো সেশন নেই", "de": "keine Sitzungen",
        "es": "ninguna sesión", "fa": "هیچ نشستی", "fr": "aucune session",
        "hi": "कोई सत्र नहीं", "id": "tidak ada sesi", "pl": "żadnych sesji",
        "pt_BR": "nenhuma sessão", "ru": "ни одного сеанса", "tr": "hiç oturum yok",
        "uk": "жодного сеансу",
    },
    "the tables %1 of another program": {
        "ar": "الجداول %1 لبرنامج آخر", "bn": "অন্য একটি প্রোগ্রামের টেবিল %1",
        "de": "die Tabellen %1 eines anderen Programms",
        "es": "las tablas %1 de otro programa", "fa": "جدول‌های %1 از برنامه‌ای دیگر",
        "fr": "les tables %1 d’un autre programme", "hi": "किसी दूसरे प्रोग्राम की तालिकाएँ %1",
        "id": "tabel %1 milik program lain", "pl": "tabele %1 innego programu",
        "pt_BR": "as tabelas %1 de outro programa", "ru": "таблицы %1 другой программы",
        "tr": "başka bir programın %1 tabloları", "uk": "таблиці %1 іншої програми",
    },
    # The pulse line's words, for the languages whose dictionaries lack them.
    "every": {"ar": "كل", "bn": "প্রতি", "fa": "هر", "hi": "हर"},
    "minutes": {"ar": "دقائق", "bn": "মিনিট", "fa": "دقیقه", "hi": "मिनट"},
    "seconds": {"ar": "ثوانٍ", "bn": "সেকেন্ড", "fa": "ثانیه", "hi": "सेकंड"},
    # Error texts that name the file's keywords, which stay as they are.
    "#TRUE# or #FALSE#": {
        "de": "#TRUE# oder #FALSE#", "es": "#TRUE# o #FALSE#", "fr": "#TRUE# ou #FALSE#",
        "id": "#TRUE# atau #FALSE#", "pl": "#TRUE# lub #FALSE#", "pt_BR": "#TRUE# ou #FALSE#",
        "ru": "#TRUE# или #FALSE#", "tr": "#TRUE# veya #FALSE#", "uk": "#TRUE# або #FALSE#",
    },
    "(COST,SECONDS) or (COST,SECONDS,AFTER)": {
        "de": "(COST,SECONDS) oder (COST,SECONDS,AFTER)",
        "es": "(COST,SECONDS) o (COST,SECONDS,AFTER)",
        "fr": "(COST,SECONDS) ou (COST,SECONDS,AFTER)",
        "id": "(COST,SECONDS) atau (COST,SECONDS,AFTER)",
        "pl": "(COST,SECONDS) lub (COST,SECONDS,AFTER)",
        "pt_BR": "(COST,SECONDS) ou (COST,SECONDS,AFTER)",
        "ru": "(COST,SECONDS) или (COST,SECONDS,AFTER)",
        "tr": "(COST,SECONDS) veya (COST,SECONDS,AFTER)",
        "uk": "(COST,SECONDS) або (COST,SECONDS,AFTER)",
    },
    # The checks of a folder the program would keep its files in.
    "Tolvaro cannot start, because the folder for its files cannot be made or used:\n%1": {
        "ar": "يتعذّر تشغيل Tolvaro، لأن مجلد ملفاته يتعذّر إنشاؤه أو استخدامه:\n%1",
        "bn": "Tolvaro চালু হতে পারছে না, কারণ এর ফাইলগুলোর ফোল্ডার তৈরি বা ব্যবহার করা যাচ্ছে না:\n%1",
        "de": "Tolvaro kann nicht starten, weil der Ordner für seine Dateien nicht angelegt oder "
              "benutzt werden kann:\n%1",
        "es": "Tolvaro no puede iniciarse porque la carpeta de sus archivos no se puede crear ni "
              "usar:\n%1",
        "fa": "Tolvaro نمی‌تواند آغاز شود، چون پوشهٔ پرونده‌هایش ساخته یا به کار برده نمی‌شود:\n%1",
        "fr": "Tolvaro ne peut pas démarrer, car le dossier de ses fichiers ne peut être ni créé "
              "ni utilisé :\n%1",
        "hi": "Tolvaro शुरू नहीं हो सकता, क्योंकि उसकी फ़ाइलों का फ़ोल्डर न बनाया जा सकता है, "
              "न उपयोग किया जा सकता है:\n%1",
        "id": "Tolvaro tidak dapat dimulai karena folder untuk berkasnya tidak dapat dibuat atau "
              "dipakai:\n%1",
        "pl": "Nie można uruchomić programu Tolvaro, ponieważ nie można utworzyć ani użyć "
              "folderu na jego pliki:\n%1",
        "pt_BR": "O Tolvaro não pode iniciar porque a pasta dos seus arquivos não pode ser "
                 "criada nem usada:\n%1",
        "ru": "Tolvaro не может запуститься, так как не удаётся создать или использовать папку "
              "для его файлов:\n%1",
        "tr": "Tolvaro başlatılamıyor, çünkü dosyalarının klasörü oluşturulamıyor veya "
              "kullanılamıyor:\n%1",
        "uk": "Tolvaro не може запуститися, бо не вдається створити або використати теку для "
              "його файлів:\n%1",
    },
    "%1 is not used: %2": {
        "ar": "لا يُستخدم %1: %2", "bn": "%1 ব্যবহার করা হচ্ছে না: %2",
        "de": "%1 wird nicht benutzt: %2", "es": "%1 no se usa: %2",
        "fa": "%1 به کار برده نمی‌شود: %2", "fr": "%1 n’est pas utilisé : %2",
        "hi": "%1 का उपयोग नहीं किया जाता: %2", "id": "%1 tidak dipakai: %2",
        "pl": "%1 nie jest używany: %2", "pt_BR": "%1 não é usado: %2",
        "ru": "%1 не используется: %2", "tr": "%1 kullanılmıyor: %2", "uk": "%1 не використовується: %2",
    },
    "it cannot be looked at (%1)": {
        "ar": "يتعذّر فحصه (%1)", "bn": "এটি দেখা যাচ্ছে না (%1)", "de": "es kann nicht geprüft werden (%1)",
        "es": "no se puede examinar (%1)", "fa": "نمی‌توان آن را بررسی کرد (%1)",
        "fr": "il ne peut pas être examiné (%1)", "hi": "इसे जाँचा नहीं जा सकता (%1)",
        "id": "tidak dapat diperiksa (%1)", "pl": "nie można go sprawdzić (%1)",
        "pt_BR": "não é possível examiná-lo (%1)", "ru": "его не удаётся проверить (%1)",
        "tr": "incelenemiyor (%1)", "uk": "його не вдається перевірити (%1)",
    },
    "it is a symbolic link of another user (uid %1)": {
        "ar": "إنه رابط رمزي لمستخدم آخر (uid %1)", "bn": "এটি অন্য ব্যবহারকারীর সিম্বলিক লিংক (uid %1)",
        "de": "es ist ein symbolischer Link eines anderen Benutzers (uid %1)",
        "es": "es un enlace simbólico de otro usuario (uid %1)",
        "fa": "پیوند نمادین کاربر دیگری است (uid %1)",
        "fr": "c’est un lien symbolique d’un autre utilisateur (uid %1)",
        "hi": "यह किसी दूसरे उपयोगकर्ता का सिम्बॉलिक लिंक है (uid %1)",
        "id": "ini tautan simbolik milik pengguna lain (uid %1)",
        "pl": "to dowiązanie symboliczne innego użytkownika (uid %1)",
        "pt_BR": "é um link simbólico de outro usuário (uid %1)",
        "ru": "это символическая ссылка другого пользователя (uid %1)",
        "tr": "başka bir kullanıcının sembolik bağlantısı (uid %1)",
        "uk": "це символічне посилання іншого користувача (uid %1)",
    },
    "it belongs to another user (uid %1)": {
        "ar": "إنه يخص مستخدمًا آخر (uid %1)", "bn": "এটি অন্য ব্যবহারকারীর (uid %1)",
        "de": "er gehört einem anderen Benutzer (uid %1)", "es": "pertenece a otro usuario (uid %1)",
        "fa": "از آنِ کاربر دیگری است (uid %1)", "fr": "il appartient à un autre utilisateur (uid %1)",
        "hi": "यह किसी दूसरे उपयोगकर्ता का है (uid %1)", "id": "ini milik pengguna lain (uid %1)",
        "pl": "należy do innego użytkownika (uid %1)", "pt_BR": "pertence a outro usuário (uid %1)",
        "ru": "она принадлежит другому пользователю (uid %1)",
        "tr": "başka bir kullanıcıya ait (uid %1)", "uk": "вона належить іншому користувачеві (uid %1)",
    },
    "other users can write to it": {
        "ar": "يمكن لمستخدمين آخرين الكتابة فيه", "bn": "অন্য ব্যবহারকারীরা এতে লিখতে পারেন",
        "de": "andere Benutzer können hineinschreiben", "es": "otros usuarios pueden escribir en ella",
        "fa": "کاربران دیگر می‌توانند در آن بنویسند", "fr": "d’autres utilisateurs peuvent y écrire",
        "hi": "दूसरे उपयोगकर्ता इसमें लिख सकते हैं", "id": "pengguna lain dapat menulis ke dalamnya",
        "pl": "inni użytkownicy mogą w nim zapisywać", "pt_BR": "outros usuários podem gravar nela",
        "ru": "другие пользователи могут записывать в неё", "tr": "başka kullanıcılar içine yazabilir",
        "uk": "інші користувачі можуть записувати в неї",
    },
    "other users can replace it: %1 is theirs to write to": {
        "ar": "يمكن لمستخدمين آخرين استبداله: %1 قابل للكتابة من قِبلهم",
        "bn": "অন্য ব্যবহারকারীরা এটি বদলে দিতে পারেন: %1-এ তাঁরা লিখতে পারেন",
        "de": "andere Benutzer können ihn ersetzen: in %1 dürfen sie schreiben",
        "es": "otros usuarios pueden reemplazarla: pueden escribir en %1",
        "fa": "کاربران دیگر می‌توانند جایگزینش کنند: %1 برای آنان نوشتنی است",
        "fr": "d’autres utilisateurs peuvent le remplacer : ils peuvent écrire dans %1",
        "hi": "दूसरे उपयोगकर्ता इसे बदल सकते हैं: %1 में वे लिख सकते हैं",
        "id": "pengguna lain dapat menggantinya: mereka dapat menulis ke %1",
        "pl": "inni użytkownicy mogą go zastąpić: mogą zapisywać w %1",
        "pt_BR": "outros usuários podem substituí-la: eles podem gravar em %1",
        "ru": "другие пользователи могут её подменить: они могут записывать в %1",
        "tr": "başka kullanıcılar onu değiştirebilir: %1 içine yazabilirler",
        "uk": "інші користувачі можуть її підмінити: вони можуть записувати в %1",
    },
    "it is left as it is": {
        "ar": "يُترك كما هو", "bn": "এটি যেমন আছে তেমনই রাখা হলো", "de": "sie bleibt, wie sie ist",
        "es": "se deja tal como está", "fa": "همان‌طور که هست می‌ماند", "fr": "il est laissé tel quel",
        "hi": "इसे जैसा है वैसा ही छोड़ा गया है", "id": "dibiarkan apa adanya",
        "pl": "pozostaje bez zmian", "pt_BR": "ele fica como está", "ru": "он оставлен как есть",
        "tr": "olduğu gibi bırakılır", "uk": "його залишено як є",
    },
}

DESKTOP_KEYS = {
    "GenericName": "Dial-up Cost Meter",
    "Comment": "See what your time-billed dial-up connection costs while you are online",
    "Keywords": "dial-up;modem;PPP;bill;tariff;cost;meter;",
}


def language_of(ts_path):
    match = re.search(r"tolvaro_(\w+)\.ts$", ts_path)
    if not match:
        sys.exit(f"{ts_path}: not a tolvaro_LANG.ts file")
    return match.group(1)


def dictionary(folder, language):
    path = os.path.join(folder, f"tr_{language}.json")
    if not os.path.exists(path):
        return {}
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def lookup(source, language, words):
    if source == "QT_LAYOUT_DIRECTION":
        return "RTL" if language in RIGHT_TO_LEFT else "LTR"
    if source in SYMBOLS:
        return SYMBOLS[source]
    if source in words:
        return words[source]
    if source.startswith("%1") and source[2:] in words:
        return "%1" + words[source[2:]]
    return EXTRA.get(source, {}).get(language)


def fill(folder, ts_path):
    language = language_of(ts_path)
    words = dictionary(folder, language)
    tree = ET.parse(ts_path)
    missing = {}
    filled = 0
    for context in tree.getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source")
            translation = message.find("translation")
            if translation is None:
                translation = ET.SubElement(message, "translation")
            if message.get("numerus") == "yes":
                forms = PLURALS.get(source, {}).get(language)
                slots = translation.findall("numerusform") or [
                    ET.SubElement(translation, "numerusform")]
                if forms:
                    for i, slot in enumerate(slots):
                        slot.text = forms[min(i, len(forms) - 1)]
            else:
                text = lookup(source, language, words)
                if text is not None and language in LATIN_KEYS:
                    text = latin_key(source, text)
                elif text is not None and language in SHAPED:
                    text = key_at_word_start(text)
                forms = [text] if text is not None else None
                if forms:
                    translation.text = text
            if forms:
                translation.attrib.pop("type", None)
                filled += 1
            else:
                translation.set("type", "unfinished")
                missing.setdefault(name, []).append(source)
    ET.indent(tree, space="    ")
    tree.write(ts_path, encoding="utf-8", xml_declaration=True)
    with open(os.path.join(folder, f"missing_{language}.json"), "w", encoding="utf-8") as f:
        json.dump(missing, f, ensure_ascii=False, indent=1)
    count = sum(len(v) for v in missing.values())
    print(f"{language}: {filled} filled, {count} missing")


def fill_desktop(folder, entry_path, languages):
    with open(entry_path, encoding="utf-8") as f:
        lines = [line for line in f.read().splitlines() if not re.match(r"\w+\[[\w@]+\]=", line)]
    out = []
    for line in lines:
        out.append(line)
        key = line.split("=", 1)[0]
        if key in DESKTOP_KEYS:
            for language in languages:
                text = dictionary(folder, language).get(DESKTOP_KEYS[key])
                if text:
                    if key == "Keywords" and not text.endswith(";"):
                        text += ";"
                    out.append(f"{key}[{language}]={text}")
    with open(entry_path, "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")


def main(argv):
    if len(argv) < 3:
        sys.exit(__doc__)
    folder = argv[1]
    if argv[2] == "--desktop":
        languages = sorted(re.match(r"tr_(\w+)\.json$", name).group(1)
                           for name in os.listdir(folder) if re.match(r"tr_\w+\.json$", name))
        fill_desktop(folder, argv[3], languages)
        return
    for ts_path in argv[2:]:
        fill(folder, ts_path)


if __name__ == "__main__":
    main(sys.argv)
