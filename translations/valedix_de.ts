<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>BoxText</name>
    <message>
        <source>The text holds characters that Windows-1252 has no bytes for</source>
        <translation>Der Text enthält Zeichen, die es in Windows-1252 nicht gibt</translation>
    </message>
</context>
<context>
    <name>ErrorDisplay</name>
    <message>
        <source>Unexpected error</source>
        <translation>Unerwarteter Fehler</translation>
    </message>
</context>
<context>
    <name>ReadPageFile</name>
    <message>
        <source>Reading %1...</source>
        <extracomment>%1 is the name of the page file being read.</extracomment>
        <translation>%1 wird gelesen...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Open page file</source>
        <translation>Seite öffnen</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Über Valedix</translation>
    </message>
    <message>
        <source>Brought to you by:</source>
        <translation>Ein Produkt von:</translation>
    </message>
    <message>
        <source>All rights reserved.</source>
        <translation>Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>Copyright © 2026</source>
        <translation>Copyright © 2026</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Version 1.0</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TInPageOptionsDialog</name>
    <message>
        <source>In-page box options</source>
        <translation>Optionen der Box</translation>
    </message>
    <message>
        <source>How &amp;often:</source>
        <translation>&amp;Häufigkeit:</translation>
    </message>
    <message>
        <source>Every page view</source>
        <translation>Bei jedem Seitenaufruf</translation>
    </message>
    <message>
        <source>Once per visit</source>
        <translation>Einmal pro Besuch</translation>
    </message>
    <message>
        <source>Once every few days</source>
        <translation>Einmal alle paar Tage</translation>
    </message>
    <message>
        <source>&amp;Days between:</source>
        <translation>Abstand in &amp;Tagen:</translation>
    </message>
    <message>
        <source> days</source>
        <translation> Tage</translation>
    </message>
    <message>
        <source>&amp;Top edge:</source>
        <translation>&amp;Oberer Rand:</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>&amp;Grace period:</source>
        <translation>&amp;Rückkehrfrist:</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>&amp;Delay:</source>
        <translation>&amp;Verzögerung:</translation>
    </message>
    <message>
        <source>Touch screens: a quick &amp;flick back up toward the top</source>
        <translation>Touchscreens: schnelles &amp;Wischen zurück nach oben</translation>
    </message>
    <message>
        <source>Touch screens: the first &amp;Back shows the box instead of leaving</source>
        <translation>Touchscreens: das erste &amp;Zurück zeigt die Box, statt die Seite zu verlassen</translation>
    </message>
    <message>
        <source>Button &amp;caption:</source>
        <translation>Button-&amp;Beschriftung:</translation>
    </message>
    <message>
        <source>Button &amp;link:</source>
        <translation>Button-&amp;Link:</translation>
    </message>
    <message>
        <source>none: the button closes the box</source>
        <translation>keiner: der Button schließt die Box</translation>
    </message>
    <message>
        <source>Tell the page&apos;s own analytics (&amp;events valedix:shown and valedix:closed)</source>
        <translation>Webanalyse der Seite benachrichtigen (&amp;Events valedix:shown und valedix:closed)</translation>
    </message>
    <message>
        <source>none: in the page&apos;s language (OK, Aceptar, ОК, 确定…)</source>
        <translation>keine: in der Sprache der Seite (OK, Aceptar, ОК, 确定…)</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Valedix Pro upgrade offer</source>
        <translation>Angebot: Upgrade auf Valedix Pro</translation>
    </message>
    <message>
        <source>Enter the text here that you wish to show in the initial popup box. This is text only so there is no formatting except line brakes</source>
        <translation>Geben Sie hier den Text ein, der im Pop-up erscheinen soll. Es ist reiner Text, ohne Formatierung außer Zeilenumbrüchen.</translation>
    </message>
    <message>
        <source>Pop-up message</source>
        <translation>Pop-up-Nachricht</translation>
    </message>
    <message>
        <source>Also show this message inside the page when a visitor is about to leave</source>
        <translation>Diese Nachricht auch auf der Seite zeigen, wenn ein Besucher gehen will</translation>
    </message>
    <message>
        <source>In-page box options...</source>
        <translation>Box-Optionen...</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Zurück</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Upgrade</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
</context>
<context>
    <name>TStep2</name>
    <message>
        <source>Copy and paste the title of your main HTML sales page from between the &lt;title&gt; and &lt;/title&gt; tags here:</source>
        <translation>Fügen Sie hier den Titel Ihrer Verkaufsseite ein, den Text zwischen &lt;title&gt; und &lt;/title&gt;:</translation>
    </message>
    <message>
        <source>Sales page title</source>
        <translation>Titel der Verkaufsseite</translation>
    </message>
    <message>
        <source>Fills the sales page title, head and body from a saved HTML page</source>
        <translation>Übernimmt Titel, Head und Body der Verkaufsseite aus einer gespeicherten HTML-Seite</translation>
    </message>
    <message>
        <source>Open page file...</source>
        <translation>Seite öffnen...</translation>
    </message>
    <message>
        <source>Optional: paste everything before the body of your sales page here, from &lt;!DOCTYPE&gt; to the &lt;body&gt; tag, so that the page keeps its styles and settings:</source>
        <translation>Optional: Damit die Seite ihre Styles und Einstellungen behält, fügen Sie hier alles ein, was auf Ihrer Verkaufsseite vor dem Body steht, von &lt;!DOCTYPE&gt; bis zum &lt;body&gt;-Tag:</translation>
    </message>
    <message>
        <source>Sales page head</source>
        <translation>Head der Verkaufsseite</translation>
    </message>
</context>
<context>
    <name>TStep3</name>
    <message>
        <source>Copy and paste everything from between the &lt;body&gt; and &lt;/body&gt; tags of your main sales page. This can be any HTML you want just as you would with any other web page.</source>
        <translation>Kopieren Sie alles zwischen den Tags &lt;body&gt; und &lt;/body&gt; Ihrer Verkaufsseite und fügen Sie es hier ein. Das kann beliebiges HTML sein, genau wie bei jeder anderen Webseite.</translation>
    </message>
    <message>
        <source>Sales page body</source>
        <translation>Body der Verkaufsseite</translation>
    </message>
    <message>
        <source>Clear text box</source>
        <translation>Feld leeren</translation>
    </message>
    <message>
        <source>Paste from Clipboard</source>
        <translation>Einfügen</translation>
    </message>
</context>
<context>
    <name>TStep4</name>
    <message>
        <source>Please select one of the options below:</source>
        <translation>Bitte wählen Sie eine der folgenden Optionen:</translation>
    </message>
    <message>
        <source>Place your new HTML page title here:</source>
        <translation>Titel der neuen Seite:</translation>
    </message>
    <message>
        <source>Place your new HTML page body here:</source>
        <translation>Body der neuen Seite:</translation>
    </message>
    <message>
        <source>Same page behind the pop-up</source>
        <translation>Dieselbe Seite hinter dem Pop-up</translation>
    </message>
    <message>
        <source>Select this option if you wish your same html page to remain behind the popup</source>
        <translation>Dieselbe Seite hinter dem Pop-up lassen</translation>
    </message>
    <message>
        <source>Select this if you wish to have new HTML load on the page behind your exit popup</source>
        <translation>Neue Seite hinter dem Exit-Pop-up laden</translation>
    </message>
    <message>
        <source>New page title</source>
        <translation>Titel der neuen Seite</translation>
    </message>
    <message>
        <source>New page body</source>
        <translation>Body der neuen Seite</translation>
    </message>
    <message>
        <source>Fills the new page title and body from a saved HTML page</source>
        <translation>Übernimmt Titel und Body der neuen Seite aus einer gespeicherten HTML-Seite</translation>
    </message>
    <message>
        <source>Open page file...</source>
        <translation>Seite öffnen...</translation>
    </message>
</context>
<context>
    <name>TStep5</name>
    <message>
        <source>Use the &quot;Copy to Clipboard&quot; button to copy all code and then paste it into your favorite HTML editor. You can also use the &quot;Save to HTML File...&quot; button to simply save the entire page which you can then upload to your server.</source>
        <translation>Kopieren Sie mit „Alles kopieren“ den ganzen Code und fügen Sie ihn in Ihren HTML-Editor ein. Oder speichern Sie mit „HTM-Datei speichern...“ einfach die ganze Seite und laden Sie sie dann auf Ihren Server hoch.</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Alles kopieren</translation>
    </message>
    <message>
        <source>Finished page</source>
        <translation>Fertige Seite</translation>
    </message>
    <message>
        <source>Save to HTM file...</source>
        <translation>HTM-Datei speichern...</translation>
    </message>
    <message>
        <source>Shows the finished page in the web browser</source>
        <translation>Zeigt die fertige Seite im Webbrowser</translation>
    </message>
    <message>
        <source>Preview in Browser</source>
        <translation>Vorschau im Browser</translation>
    </message>
</context>
<context>
    <name>valedix::TInPageOptionsDialog</name>
    <message>
        <source>The link must be a web address that starts with http:// or https:// and has no spaces, such as https://www.example.com/offer.html. Leave it empty for a button that only closes the box.</source>
        <translation>Der Link muss eine Webadresse sein, die mit http:// oder https:// beginnt und keine Leerzeichen enthält, z. B. https://www.example.com/offer.html. Lassen Sie das Feld leer, wenn der Button die Box nur schließen soll.</translation>
    </message>
</context>
<context>
    <name>valedix::TMainForm</name>
    <message>
        <source>HTML documents (*.htm *.html)</source>
        <translation>HTML-Dokumente (*.htm *.html)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>the pop-up message</source>
        <translation>die Pop-up-Nachricht</translation>
    </message>
    <message>
        <source>the in-page box&apos;s options</source>
        <translation>die Optionen der Box</translation>
    </message>
    <message>
        <source>the sales page body</source>
        <translation>der Body der Verkaufsseite</translation>
    </message>
    <message>
        <source>the page behind the pop-up</source>
        <translation>die Seite hinter dem Pop-up</translation>
    </message>
    <message>
        <source>&amp;Produce &gt;</source>
        <translation>&amp;Erstellen &gt;</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Weiter &gt;</translation>
    </message>
    <message>
        <source>Step %1.</source>
        <extracomment>The caption on the tab of a step of the wizard; %1 is its number, 1 to 5.</extracomment>
        <translation>Schritt %1.</translation>
    </message>
    <message>
        <source>The title has characters that Western European (Windows-1252) lacks, so the whole page is saved as UTF-8.</source>
        <translation>Der Titel enthält Zeichen, die es in der Codierung Westeuropäisch (Windows-1252) nicht gibt, daher wird die ganze Seite als UTF-8 gespeichert.</translation>
    </message>
    <message>
        <source>The file is saved in Western European (Windows-1252), as the page says; the copy on the clipboard says UTF-8, as editors save what is pasted into them.</source>
        <translation>Die Datei wird in Westeuropäisch (Windows-1252) gespeichert, wie es die Seite angibt; die Kopie in der Zwischenablage gibt UTF-8 an, denn so speichern Editoren, was man in sie einfügt.</translation>
    </message>
    <message>
        <source>Open page file</source>
        <translation>Seite öffnen</translation>
    </message>
    <message>
        <source>This page was made with Valedix: its message, its sales page and the new page behind the pop-up are back in their boxes.</source>
        <translation>Diese Seite wurde mit Valedix erstellt: Nachricht, Verkaufsseite und die neue Seite hinter dem Pop-up stehen wieder in ihren Feldern.</translation>
    </message>
    <message>
        <source>This page was made with Valedix: its message, its sales page (the same page behind the pop-up) are back in their boxes.</source>
        <translation>Diese Seite wurde mit Valedix erstellt: Nachricht und Verkaufsseite (dieselbe Seite hinter dem Pop-up) stehen wieder in ihren Feldern.</translation>
    </message>
    <message>
        <source>It was changed by hand, and %1 could not be read back.</source>
        <extracomment>%1 lists what was lost, such as &quot;the pop-up message and the sales page body&quot;.</extracomment>
        <translation>Die Seite wurde von Hand geändert. Nicht wiederhergestellt: %1.</translation>
    </message>
    <message>
        <source>You edited the finished page, and the boxes have changed since it was made. Make it again from the boxes, replacing your edits?</source>
        <translation>Sie haben die fertige Seite bearbeitet, und die Felder haben sich seitdem geändert. Die Seite neu aus den Feldern erstellen und Ihre Änderungen ersetzen?</translation>
    </message>
    <message>
        <source>&amp;Replace my edits</source>
        <translation>Änderungen &amp;ersetzen</translation>
    </message>
    <message>
        <source>&amp;Keep my edits</source>
        <translation>Änderungen &amp;behalten</translation>
    </message>
    <message>
        <source>Start afresh</source>
        <translation>Neu beginnen</translation>
    </message>
    <message>
        <source>Your work from last time is back in the boxes. Clear them all and start with an empty page.</source>
        <translation>Ihre Arbeit vom letzten Mal steht wieder in den Feldern. Alle Felder leeren und mit einer leeren Seite beginnen.</translation>
    </message>
    <message>
        <source>Cannot keep your work in &quot;%1&quot;.</source>
        <translation>Ihre Arbeit kann nicht in „%1“ gesichert werden.</translation>
    </message>
    <message>
        <source>Clear every box and start again at step 1?</source>
        <translation>Alle Felder leeren und wieder bei Schritt 1 beginnen?</translation>
    </message>
</context>
</TS>
