<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>BoxText</name>
    <message>
        <source>The text holds characters that Windows-1252 has no bytes for</source>
        <translation>Le texte contient des caractères qui n’existent pas en Windows-1252</translation>
    </message>
</context>
<context>
    <name>BrowserPreview</name>
    <message>
        <source>Cannot create folder &quot;%1&quot;. %2</source>
        <extracomment>%1 is the folder&apos;s path, %2 the system&apos;s reason, in the user&apos;s language and without its full stop. No full stop at the end: the error box adds it.</extracomment>
        <translation>Impossible de créer le dossier «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>There is no cache folder to write the preview to</source>
        <extracomment>No full stop at the end: the error box adds it.</extracomment>
        <translation>Il n’y a aucun dossier de cache où écrire l’aperçu</translation>
    </message>
    <message>
        <source>Cannot create folder &quot;%1&quot;. It is a link, and the preview is not written through links</source>
        <extracomment>%1 is the folder&apos;s path. No full stop at the end: the error box adds it.</extracomment>
        <translation>Impossible de créer le dossier «&#xa0;%1&#xa0;». C’est un lien, et l’aperçu n’est jamais écrit à travers un lien</translation>
    </message>
    <message>
        <source>Cannot create folder &quot;%1&quot;. It belongs to another user</source>
        <extracomment>%1 is the folder&apos;s path. No full stop at the end: the error box adds it.</extracomment>
        <translation>Impossible de créer le dossier «&#xa0;%1&#xa0;». Il appartient à un autre utilisateur</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason, in the user&apos;s language and without its full stop. No full stop at the end: the error box adds it.</extracomment>
        <translation>Impossible de créer le fichier «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason, in the user&apos;s language and without its full stop. No full stop at the end: the error box adds it.</extracomment>
        <translation>Impossible d’écrire le fichier «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>The desktop has no program to open &quot;%1&quot; with</source>
        <extracomment>%1 is the path of the page written for the browser. No full stop at the end: the error box adds it.</extracomment>
        <translation>Le bureau n’a aucun programme pour ouvrir «&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>ErrorDisplay</name>
    <message>
        <source>Unexpected error</source>
        <translation>Erreur inattendue</translation>
    </message>
</context>
<context>
    <name>PageFile</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason, in the user&apos;s language and without its full stop. No full stop at the end: the error box adds it.</extracomment>
        <translation>Impossible d’ouvrir le fichier «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. It is a folder, not a regular file</source>
        <extracomment>%1 is the path of what the user chose to open. No full stop at the end: the error box adds it.</extracomment>
        <translation>Impossible d’ouvrir le fichier «&#xa0;%1&#xa0;». C’est un dossier, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. It is not a regular file</source>
        <extracomment>%1 is the path of what the user chose to open. No full stop at the end: the error box adds it.</extracomment>
        <translation>Impossible d’ouvrir le fichier «&#xa0;%1&#xa0;». Ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. It is a named pipe, not a regular file</source>
        <extracomment>%1 is the path of what the user chose to open. No full stop at the end: the error box adds it.</extracomment>
        <translation>Impossible d’ouvrir le fichier «&#xa0;%1&#xa0;». C’est un tube nommé, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. It is a device, not a regular file</source>
        <extracomment>%1 is the path of what the user chose to open. No full stop at the end: the error box adds it.</extracomment>
        <translation>Impossible d’ouvrir le fichier «&#xa0;%1&#xa0;». C’est un périphérique, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. It is a socket, not a regular file</source>
        <extracomment>%1 is the path of what the user chose to open. No full stop at the end: the error box adds it.</extracomment>
        <translation>Impossible d’ouvrir le fichier «&#xa0;%1&#xa0;». C’est un socket, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is larger than 256 MiB, too large for a page</source>
        <extracomment>%1 is the file&apos;s path. No full stop at the end: the error box adds it.</extracomment>
        <translation>Le fichier «&#xa0;%1&#xa0;» dépasse 256 MiB, c’est trop volumineux pour une page</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason, in the user&apos;s language and without its full stop. No full stop at the end: the error box adds it.</extracomment>
        <translation>Impossible de lire le fichier «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>The page names the encoding &quot;%1&quot;, which browsers refuse to decode: they show one replacement character (U+FFFD) instead of the page, and so does the body box.</source>
        <extracomment>%1 is the encoding&apos;s name as the page gives it, as hz-gb-2312.</extracomment>
        <translation>La page indique l’encodage «&#xa0;%1&#xa0;», que les navigateurs refusent de décoder&#xa0;: ils affichent un seul caractère de remplacement (U+FFFD) à la place de la page, et le champ du corps aussi.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is empty</source>
        <extracomment>%1 is the file&apos;s path. No full stop at the end: the error box adds it.</extracomment>
        <translation>Le fichier «&#xa0;%1&#xa0;» est vide</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. The page is written in the %2 encoding, which this system cannot read</source>
        <extracomment>%1 is the file&apos;s path, %2 the encoding&apos;s name, as shift_jis. No full stop at the end: the error box adds it.</extracomment>
        <translation>Impossible de lire le fichier «&#xa0;%1&#xa0;». La page est écrite dans l’encodage %2, que ce système ne sait pas lire</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not an HTML page</source>
        <extracomment>%1 is the file&apos;s path. No full stop at the end: the error box adds it.</extracomment>
        <translation>Le fichier «&#xa0;%1&#xa0;» n’est pas une page HTML</translation>
    </message>
    <message>
        <source>The page&apos;s &lt;title&gt; is never closed, so browsers read all the rest of the page as its title: the title box has it, and the body box is left empty.</source>
        <translation>La balise &lt;title&gt; de la page n’est jamais fermée, si bien que les navigateurs lisent tout le reste de la page comme son titre&#xa0;: le champ du titre le contient, et le champ du corps reste vide.</translation>
    </message>
    <message>
        <source>The page is a frameset: browsers show the pages its frames name instead of a body, so the body box has what follows its head.</source>
        <translation>La page est un frameset&#xa0;: les navigateurs affichent les pages désignées par ses cadres au lieu d’un corps, si bien que le champ du corps contient ce qui suit son en-tête.</translation>
    </message>
    <message>
        <source>The page is too complex to read as a browser does (elements nested more than %1 deep), so its title and body were found by their tags alone.</source>
        <extracomment>%1 is the deepest nesting read, as 512.</extracomment>
        <translation>La page est trop complexe pour être lue comme le fait un navigateur (éléments imbriqués sur plus de %1 niveaux)&#xa0;: son titre et son corps ont donc été repérés par leurs seules balises.</translation>
    </message>
    <message>
        <source>The page is too complex to read as a browser does (more than %1 MiB of memory to read), so its title and body were found by their tags alone.</source>
        <extracomment>%1 is the memory the reading may take, in MiB, as 20.</extracomment>
        <translation>La page est trop complexe pour être lue comme le fait un navigateur (sa lecture demanderait plus de %1 MiB de mémoire)&#xa0;: son titre et son corps ont donc été repérés par leurs seules balises.</translation>
    </message>
    <message>
        <source>The page is too complex to read as a browser does (more than %1 seconds to read), so its title and body were found by their tags alone.</source>
        <extracomment>%1 is the time the reading may take, in seconds, as 0.4.</extracomment>
        <translation>La page est trop complexe pour être lue comme le fait un navigateur (sa lecture prendrait plus de %1 secondes)&#xa0;: son titre et son corps ont donc été repérés par leurs seules balises.</translation>
    </message>
</context>
<context>
    <name>PageWarning</name>
    <message>
        <source>The page leaves a &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>La page laisse un élément &lt;%1&gt; ouvert&#xa0;: le pop-up de sortie ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The page leaves an &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>La page laisse un élément &lt;%1&gt; ouvert&#xa0;: le pop-up de sortie ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The page leaves a &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>La page laisse une balise &lt;%1&gt; inachevée&#xa0;: le pop-up de sortie ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The page leaves an &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>La page laisse une balise &lt;%1&gt; inachevée&#xa0;: le pop-up de sortie ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The page leaves a comment (&lt;!--) open, so the exit pop-up will not work.</source>
        <translation>La page laisse un commentaire (&lt;!--) ouvert&#xa0;: le pop-up de sortie ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The page leaves its markup unfinished, so the exit pop-up will not work.</source>
        <translation>La page laisse son balisage inachevé&#xa0;: le pop-up de sortie ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The page leaves a &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>La page laisse un élément &lt;%1&gt; ouvert&#xa0;: l’encadré ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The page leaves an &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>La page laisse un élément &lt;%1&gt; ouvert&#xa0;: l’encadré ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The page leaves a &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>La page laisse une balise &lt;%1&gt; inachevée&#xa0;: l’encadré ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The page leaves an &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>La page laisse une balise &lt;%1&gt; inachevée&#xa0;: l’encadré ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The page leaves a comment (&lt;!--) open, so the in-page message box will not work.</source>
        <translation>La page laisse un commentaire (&lt;!--) ouvert&#xa0;: l’encadré ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The page leaves its markup unfinished, so the in-page message box will not work.</source>
        <translation>La page laisse son balisage inachevé&#xa0;: l’encadré ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The page holds an element of its own with the id %1, so the exit pop-up will not work.</source>
        <extracomment>%1 is the id of one of the page&apos;s own elements, MainBody or ExitDive.</extracomment>
        <translation>La page contient son propre élément d’id %1&#xa0;: le pop-up de sortie ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The page ends the text that the new page travels in, so the exit pop-up will not work.</source>
        <translation>La page termine prématurément le texte qui contient la nouvelle page&#xa0;: le pop-up de sortie ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The page puts an element of its own into ExitDive, so the exit pop-up will not work.</source>
        <translation>La page place son propre élément dans ExitDive&#xa0;: le pop-up de sortie ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The page closes a &lt;div&gt; element that it did not open, so the exit pop-up will not work.</source>
        <translation>La page ferme un élément &lt;div&gt; qu’elle n’a pas ouvert&#xa0;: le pop-up de sortie ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The page gives the page an onbeforeunload of its own, so the exit pop-up will not work.</source>
        <translation>La page a son propre onbeforeunload&#xa0;: le pop-up de sortie ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The page declares a Content-Security-Policy that forbids inline scripts, so the exit pop-up will not work.</source>
        <translation>La page déclare une Content-Security-Policy qui interdit les scripts inline&#xa0;: le pop-up de sortie ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The page declares a Content-Security-Policy that forbids inline styles, so the in-page message box will show without its own look.</source>
        <translation>La page déclare une Content-Security-Policy qui interdit les styles inline&#xa0;: l’encadré s’affichera donc sans sa propre mise en forme.</translation>
    </message>
    <message>
        <source>The page has a script that uses %1, so the exit pop-up may not work.</source>
        <extracomment>%1 is the name that the script uses: PreventExitPop, ExitPop or onbeforeunload.</extracomment>
        <translation>La page contient un script qui utilise %1&#xa0;: le pop-up de sortie pourrait donc ne pas fonctionner.</translation>
    </message>
    <message>
        <source>The pop-up message leaves a &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Le message du pop-up laisse un élément &lt;%1&gt; ouvert&#xa0;: le pop-up de sortie ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The pop-up message leaves an &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Le message du pop-up laisse un élément &lt;%1&gt; ouvert&#xa0;: le pop-up de sortie ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The pop-up message leaves a &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Le message du pop-up laisse une balise &lt;%1&gt; inachevée&#xa0;: le pop-up de sortie ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The pop-up message leaves an &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Le message du pop-up laisse une balise &lt;%1&gt; inachevée&#xa0;: le pop-up de sortie ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The pop-up message leaves a comment (&lt;!--) open, so the exit pop-up will not work.</source>
        <translation>Le message du pop-up laisse un commentaire (&lt;!--) ouvert&#xa0;: le pop-up de sortie ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The pop-up message leaves its markup unfinished, so the exit pop-up will not work.</source>
        <translation>Le message du pop-up laisse son balisage inachevé&#xa0;: le pop-up de sortie ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The pop-up message leaves a &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Le message du pop-up laisse un élément &lt;%1&gt; ouvert&#xa0;: l’encadré ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The pop-up message leaves an &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Le message du pop-up laisse un élément &lt;%1&gt; ouvert&#xa0;: l’encadré ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The pop-up message leaves a &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Le message du pop-up laisse une balise &lt;%1&gt; inachevée&#xa0;: l’encadré ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The pop-up message leaves an &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Le message du pop-up laisse une balise &lt;%1&gt; inachevée&#xa0;: l’encadré ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The pop-up message leaves a comment (&lt;!--) open, so the in-page message box will not work.</source>
        <translation>Le message du pop-up laisse un commentaire (&lt;!--) ouvert&#xa0;: l’encadré ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The pop-up message leaves its markup unfinished, so the in-page message box will not work.</source>
        <translation>Le message du pop-up laisse son balisage inachevé&#xa0;: l’encadré ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The pop-up message holds an element of its own with the id %1, so the exit pop-up will not work.</source>
        <extracomment>%1 is the id of one of the page&apos;s own elements, MainBody or ExitDive.</extracomment>
        <translation>Le message du pop-up contient son propre élément d’id %1&#xa0;: le pop-up de sortie ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The pop-up message ends the text that the new page travels in, so the exit pop-up will not work.</source>
        <translation>Le message du pop-up termine prématurément le texte qui contient la nouvelle page&#xa0;: le pop-up de sortie ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The pop-up message puts an element of its own into ExitDive, so the exit pop-up will not work.</source>
        <translation>Le message du pop-up place son propre élément dans ExitDive&#xa0;: le pop-up de sortie ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The pop-up message closes a &lt;div&gt; element that it did not open, so the exit pop-up will not work.</source>
        <translation>Le message du pop-up ferme un élément &lt;div&gt; qu’il n’a pas ouvert&#xa0;: le pop-up de sortie ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The pop-up message gives the page an onbeforeunload of its own, so the exit pop-up will not work.</source>
        <translation>Le message du pop-up donne à la page son propre onbeforeunload&#xa0;: le pop-up de sortie ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The pop-up message declares a Content-Security-Policy that forbids inline scripts, so the exit pop-up will not work.</source>
        <translation>Le message du pop-up déclare une Content-Security-Policy qui interdit les scripts inline&#xa0;: le pop-up de sortie ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The pop-up message declares a Content-Security-Policy that forbids inline styles, so the in-page message box will show without its own look.</source>
        <translation>Le message du pop-up déclare une Content-Security-Policy qui interdit les styles inline&#xa0;: l’encadré s’affichera donc sans sa propre mise en forme.</translation>
    </message>
    <message>
        <source>The pop-up message has a script that uses %1, so the exit pop-up may not work.</source>
        <extracomment>%1 is the name that the script uses: PreventExitPop, ExitPop or onbeforeunload.</extracomment>
        <translation>Le message du pop-up contient un script qui utilise %1&#xa0;: le pop-up de sortie pourrait donc ne pas fonctionner.</translation>
    </message>
    <message>
        <source>The sales page title leaves a &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Le titre de la page de vente laisse un élément &lt;%1&gt; ouvert&#xa0;: le pop-up de sortie ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The sales page title leaves an &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Le titre de la page de vente laisse un élément &lt;%1&gt; ouvert&#xa0;: le pop-up de sortie ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The sales page title leaves a &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Le titre de la page de vente laisse une balise &lt;%1&gt; inachevée&#xa0;: le pop-up de sortie ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The sales page title leaves an &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Le titre de la page de vente laisse une balise &lt;%1&gt; inachevée&#xa0;: le pop-up de sortie ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The sales page title leaves a comment (&lt;!--) open, so the exit pop-up will not work.</source>
        <translation>Le titre de la page de vente laisse un commentaire (&lt;!--) ouvert&#xa0;: le pop-up de sortie ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The sales page title leaves its markup unfinished, so the exit pop-up will not work.</source>
        <translation>Le titre de la page de vente laisse son balisage inachevé&#xa0;: le pop-up de sortie ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The sales page title leaves a &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Le titre de la page de vente laisse un élément &lt;%1&gt; ouvert&#xa0;: l’encadré ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The sales page title leaves an &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Le titre de la page de vente laisse un élément &lt;%1&gt; ouvert&#xa0;: l’encadré ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The sales page title leaves a &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Le titre de la page de vente laisse une balise &lt;%1&gt; inachevée&#xa0;: l’encadré ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The sales page title leaves an &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Le titre de la page de vente laisse une balise &lt;%1&gt; inachevée&#xa0;: l’encadré ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The sales page title leaves a comment (&lt;!--) open, so the in-page message box will not work.</source>
        <translation>Le titre de la page de vente laisse un commentaire (&lt;!--) ouvert&#xa0;: l’encadré ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The sales page title leaves its markup unfinished, so the in-page message box will not work.</source>
        <translation>Le titre de la page de vente laisse son balisage inachevé&#xa0;: l’encadré ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The sales page title holds an element of its own with the id %1, so the exit pop-up will not work.</source>
        <extracomment>%1 is the id of one of the page&apos;s own elements, MainBody or ExitDive.</extracomment>
        <translation>Le titre de la page de vente contient son propre élément d’id %1&#xa0;: le pop-up de sortie ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The sales page title ends the text that the new page travels in, so the exit pop-up will not work.</source>
        <translation>Le titre de la page de vente termine prématurément le texte qui contient la nouvelle page&#xa0;: le pop-up de sortie ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The sales page title puts an element of its own into ExitDive, so the exit pop-up will not work.</source>
        <translation>Le titre de la page de vente place son propre élément dans ExitDive&#xa0;: le pop-up de sortie ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The sales page title closes a &lt;div&gt; element that it did not open, so the exit pop-up will not work.</source>
        <translation>Le titre de la page de vente ferme un élément &lt;div&gt; qu’il n’a pas ouvert&#xa0;: le pop-up de sortie ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The sales page title gives the page an onbeforeunload of its own, so the exit pop-up will not work.</source>
        <translation>Le titre de la page de vente donne à la page son propre onbeforeunload&#xa0;: le pop-up de sortie ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The sales page title declares a Content-Security-Policy that forbids inline scripts, so the exit pop-up will not work.</source>
        <translation>Le titre de la page de vente déclare une Content-Security-Policy qui interdit les scripts inline&#xa0;: le pop-up de sortie ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The sales page title declares a Content-Security-Policy that forbids inline styles, so the in-page message box will show without its own look.</source>
        <translation>Le titre de la page de vente déclare une Content-Security-Policy qui interdit les styles inline&#xa0;: l’encadré s’affichera donc sans sa propre mise en forme.</translation>
    </message>
    <message>
        <source>The sales page title has a script that uses %1, so the exit pop-up may not work.</source>
        <extracomment>%1 is the name that the script uses: PreventExitPop, ExitPop or onbeforeunload.</extracomment>
        <translation>Le titre de la page de vente contient un script qui utilise %1&#xa0;: le pop-up de sortie pourrait donc ne pas fonctionner.</translation>
    </message>
    <message>
        <source>The sales page head leaves a &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>L’en-tête de la page de vente laisse un élément &lt;%1&gt; ouvert&#xa0;: le pop-up de sortie ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The sales page head leaves an &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>L’en-tête de la page de vente laisse un élément &lt;%1&gt; ouvert&#xa0;: le pop-up de sortie ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The sales page head leaves a &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>L’en-tête de la page de vente laisse une balise &lt;%1&gt; inachevée&#xa0;: le pop-up de sortie ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The sales page head leaves an &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>L’en-tête de la page de vente laisse une balise &lt;%1&gt; inachevée&#xa0;: le pop-up de sortie ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The sales page head leaves a comment (&lt;!--) open, so the exit pop-up will not work.</source>
        <translation>L’en-tête de la page de vente laisse un commentaire (&lt;!--) ouvert&#xa0;: le pop-up de sortie ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The sales page head leaves its markup unfinished, so the exit pop-up will not work.</source>
        <translation>L’en-tête de la page de vente laisse son balisage inachevé&#xa0;: le pop-up de sortie ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The sales page head leaves a &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>L’en-tête de la page de vente laisse un élément &lt;%1&gt; ouvert&#xa0;: l’encadré ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The sales page head leaves an &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>L’en-tête de la page de vente laisse un élément &lt;%1&gt; ouvert&#xa0;: l’encadré ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The sales page head leaves a &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>L’en-tête de la page de vente laisse une balise &lt;%1&gt; inachevée&#xa0;: l’encadré ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The sales page head leaves an &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>L’en-tête de la page de vente laisse une balise &lt;%1&gt; inachevée&#xa0;: l’encadré ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The sales page head leaves a comment (&lt;!--) open, so the in-page message box will not work.</source>
        <translation>L’en-tête de la page de vente laisse un commentaire (&lt;!--) ouvert&#xa0;: l’encadré ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The sales page head leaves its markup unfinished, so the in-page message box will not work.</source>
        <translation>L’en-tête de la page de vente laisse son balisage inachevé&#xa0;: l’encadré ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The sales page head holds an element of its own with the id %1, so the exit pop-up will not work.</source>
        <extracomment>%1 is the id of one of the page&apos;s own elements, MainBody or ExitDive.</extracomment>
        <translation>L’en-tête de la page de vente contient son propre élément d’id %1&#xa0;: le pop-up de sortie ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The sales page head ends the text that the new page travels in, so the exit pop-up will not work.</source>
        <translation>L’en-tête de la page de vente termine prématurément le texte qui contient la nouvelle page&#xa0;: le pop-up de sortie ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The sales page head puts an element of its own into ExitDive, so the exit pop-up will not work.</source>
        <translation>L’en-tête de la page de vente place son propre élément dans ExitDive&#xa0;: le pop-up de sortie ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The sales page head closes a &lt;div&gt; element that it did not open, so the exit pop-up will not work.</source>
        <translation>L’en-tête de la page de vente ferme un élément &lt;div&gt; qu’il n’a pas ouvert&#xa0;: le pop-up de sortie ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The sales page head gives the page an onbeforeunload of its own, so the exit pop-up will not work.</source>
        <translation>L’en-tête de la page de vente donne à la page son propre onbeforeunload&#xa0;: le pop-up de sortie ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The sales page head declares a Content-Security-Policy that forbids inline scripts, so the exit pop-up will not work.</source>
        <translation>L’en-tête de la page de vente déclare une Content-Security-Policy qui interdit les scripts inline&#xa0;: le pop-up de sortie ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The sales page head declares a Content-Security-Policy that forbids inline styles, so the in-page message box will show without its own look.</source>
        <translation>L’en-tête de la page de vente déclare une Content-Security-Policy qui interdit les styles inline&#xa0;: l’encadré s’affichera donc sans sa propre mise en forme.</translation>
    </message>
    <message>
        <source>The sales page head has a script that uses %1, so the exit pop-up may not work.</source>
        <extracomment>%1 is the name that the script uses: PreventExitPop, ExitPop or onbeforeunload.</extracomment>
        <translation>L’en-tête de la page de vente contient un script qui utilise %1&#xa0;: le pop-up de sortie pourrait donc ne pas fonctionner.</translation>
    </message>
    <message>
        <source>The sales page body leaves a &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Le corps de la page de vente laisse un élément &lt;%1&gt; ouvert&#xa0;: le pop-up de sortie ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The sales page body leaves an &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Le corps de la page de vente laisse un élément &lt;%1&gt; ouvert&#xa0;: le pop-up de sortie ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The sales page body leaves a &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Le corps de la page de vente laisse une balise &lt;%1&gt; inachevée&#xa0;: le pop-up de sortie ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The sales page body leaves an &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Le corps de la page de vente laisse une balise &lt;%1&gt; inachevée&#xa0;: le pop-up de sortie ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The sales page body leaves a comment (&lt;!--) open, so the exit pop-up will not work.</source>
        <translation>Le corps de la page de vente laisse un commentaire (&lt;!--) ouvert&#xa0;: le pop-up de sortie ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The sales page body leaves its markup unfinished, so the exit pop-up will not work.</source>
        <translation>Le corps de la page de vente laisse son balisage inachevé&#xa0;: le pop-up de sortie ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The sales page body leaves a &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Le corps de la page de vente laisse un élément &lt;%1&gt; ouvert&#xa0;: l’encadré ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The sales page body leaves an &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Le corps de la page de vente laisse un élément &lt;%1&gt; ouvert&#xa0;: l’encadré ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The sales page body leaves a &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Le corps de la page de vente laisse une balise &lt;%1&gt; inachevée&#xa0;: l’encadré ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The sales page body leaves an &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Le corps de la page de vente laisse une balise &lt;%1&gt; inachevée&#xa0;: l’encadré ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The sales page body leaves a comment (&lt;!--) open, so the in-page message box will not work.</source>
        <translation>Le corps de la page de vente laisse un commentaire (&lt;!--) ouvert&#xa0;: l’encadré ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The sales page body leaves its markup unfinished, so the in-page message box will not work.</source>
        <translation>Le corps de la page de vente laisse son balisage inachevé&#xa0;: l’encadré ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The sales page body holds an element of its own with the id %1, so the exit pop-up will not work.</source>
        <extracomment>%1 is the id of one of the page&apos;s own elements, MainBody or ExitDive.</extracomment>
        <translation>Le corps de la page de vente contient son propre élément d’id %1&#xa0;: le pop-up de sortie ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The sales page body ends the text that the new page travels in, so the exit pop-up will not work.</source>
        <translation>Le corps de la page de vente termine prématurément le texte qui contient la nouvelle page&#xa0;: le pop-up de sortie ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The sales page body puts an element of its own into ExitDive, so the exit pop-up will not work.</source>
        <translation>Le corps de la page de vente place son propre élément dans ExitDive&#xa0;: le pop-up de sortie ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The sales page body closes a &lt;div&gt; element that it did not open, so the exit pop-up will not work.</source>
        <translation>Le corps de la page de vente ferme un élément &lt;div&gt; qu’il n’a pas ouvert&#xa0;: le pop-up de sortie ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The sales page body gives the page an onbeforeunload of its own, so the exit pop-up will not work.</source>
        <translation>Le corps de la page de vente donne à la page son propre onbeforeunload&#xa0;: le pop-up de sortie ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The sales page body declares a Content-Security-Policy that forbids inline scripts, so the exit pop-up will not work.</source>
        <translation>Le corps de la page de vente déclare une Content-Security-Policy qui interdit les scripts inline&#xa0;: le pop-up de sortie ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The sales page body declares a Content-Security-Policy that forbids inline styles, so the in-page message box will show without its own look.</source>
        <translation>Le corps de la page de vente déclare une Content-Security-Policy qui interdit les styles inline&#xa0;: l’encadré s’affichera donc sans sa propre mise en forme.</translation>
    </message>
    <message>
        <source>The sales page body has a script that uses %1, so the exit pop-up may not work.</source>
        <extracomment>%1 is the name that the script uses: PreventExitPop, ExitPop or onbeforeunload.</extracomment>
        <translation>Le corps de la page de vente contient un script qui utilise %1&#xa0;: le pop-up de sortie pourrait donc ne pas fonctionner.</translation>
    </message>
    <message>
        <source>The new page&apos;s title leaves a &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Le titre de la nouvelle page laisse un élément &lt;%1&gt; ouvert&#xa0;: le pop-up de sortie ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The new page&apos;s title leaves an &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Le titre de la nouvelle page laisse un élément &lt;%1&gt; ouvert&#xa0;: le pop-up de sortie ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The new page&apos;s title leaves a &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Le titre de la nouvelle page laisse une balise &lt;%1&gt; inachevée&#xa0;: le pop-up de sortie ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The new page&apos;s title leaves an &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Le titre de la nouvelle page laisse une balise &lt;%1&gt; inachevée&#xa0;: le pop-up de sortie ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The new page&apos;s title leaves a comment (&lt;!--) open, so the exit pop-up will not work.</source>
        <translation>Le titre de la nouvelle page laisse un commentaire (&lt;!--) ouvert&#xa0;: le pop-up de sortie ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The new page&apos;s title leaves its markup unfinished, so the exit pop-up will not work.</source>
        <translation>Le titre de la nouvelle page laisse son balisage inachevé&#xa0;: le pop-up de sortie ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The new page&apos;s title leaves a &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Le titre de la nouvelle page laisse un élément &lt;%1&gt; ouvert&#xa0;: l’encadré ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The new page&apos;s title leaves an &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Le titre de la nouvelle page laisse un élément &lt;%1&gt; ouvert&#xa0;: l’encadré ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The new page&apos;s title leaves a &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Le titre de la nouvelle page laisse une balise &lt;%1&gt; inachevée&#xa0;: l’encadré ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The new page&apos;s title leaves an &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Le titre de la nouvelle page laisse une balise &lt;%1&gt; inachevée&#xa0;: l’encadré ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The new page&apos;s title leaves a comment (&lt;!--) open, so the in-page message box will not work.</source>
        <translation>Le titre de la nouvelle page laisse un commentaire (&lt;!--) ouvert&#xa0;: l’encadré ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The new page&apos;s title leaves its markup unfinished, so the in-page message box will not work.</source>
        <translation>Le titre de la nouvelle page laisse son balisage inachevé&#xa0;: l’encadré ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The new page&apos;s title holds an element of its own with the id %1, so the exit pop-up will not work.</source>
        <extracomment>%1 is the id of one of the page&apos;s own elements, MainBody or ExitDive.</extracomment>
        <translation>Le titre de la nouvelle page contient son propre élément d’id %1&#xa0;: le pop-up de sortie ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The new page&apos;s title ends the text that the new page travels in, so the exit pop-up will not work.</source>
        <translation>Le titre de la nouvelle page termine prématurément le texte qui contient la nouvelle page&#xa0;: le pop-up de sortie ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The new page&apos;s title puts an element of its own into ExitDive, so the exit pop-up will not work.</source>
        <translation>Le titre de la nouvelle page place son propre élément dans ExitDive&#xa0;: le pop-up de sortie ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The new page&apos;s title closes a &lt;div&gt; element that it did not open, so the exit pop-up will not work.</source>
        <translation>Le titre de la nouvelle page ferme un élément &lt;div&gt; qu’il n’a pas ouvert&#xa0;: le pop-up de sortie ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The new page&apos;s title gives the page an onbeforeunload of its own, so the exit pop-up will not work.</source>
        <translation>Le titre de la nouvelle page donne à la page son propre onbeforeunload&#xa0;: le pop-up de sortie ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The new page&apos;s title declares a Content-Security-Policy that forbids inline scripts, so the exit pop-up will not work.</source>
        <translation>Le titre de la nouvelle page déclare une Content-Security-Policy qui interdit les scripts inline&#xa0;: le pop-up de sortie ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The new page&apos;s title declares a Content-Security-Policy that forbids inline styles, so the in-page message box will show without its own look.</source>
        <translation>Le titre de la nouvelle page déclare une Content-Security-Policy qui interdit les styles inline&#xa0;: l’encadré s’affichera donc sans sa propre mise en forme.</translation>
    </message>
    <message>
        <source>The new page&apos;s title has a script that uses %1, so the exit pop-up may not work.</source>
        <extracomment>%1 is the name that the script uses: PreventExitPop, ExitPop or onbeforeunload.</extracomment>
        <translation>Le titre de la nouvelle page contient un script qui utilise %1&#xa0;: le pop-up de sortie pourrait donc ne pas fonctionner.</translation>
    </message>
    <message>
        <source>The new page&apos;s body leaves a &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Le corps de la nouvelle page laisse un élément &lt;%1&gt; ouvert&#xa0;: le pop-up de sortie ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The new page&apos;s body leaves an &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Le corps de la nouvelle page laisse un élément &lt;%1&gt; ouvert&#xa0;: le pop-up de sortie ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The new page&apos;s body leaves a &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Le corps de la nouvelle page laisse une balise &lt;%1&gt; inachevée&#xa0;: le pop-up de sortie ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The new page&apos;s body leaves an &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Le corps de la nouvelle page laisse une balise &lt;%1&gt; inachevée&#xa0;: le pop-up de sortie ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The new page&apos;s body leaves a comment (&lt;!--) open, so the exit pop-up will not work.</source>
        <translation>Le corps de la nouvelle page laisse un commentaire (&lt;!--) ouvert&#xa0;: le pop-up de sortie ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The new page&apos;s body leaves its markup unfinished, so the exit pop-up will not work.</source>
        <translation>Le corps de la nouvelle page laisse son balisage inachevé&#xa0;: le pop-up de sortie ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The new page&apos;s body leaves a &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Le corps de la nouvelle page laisse un élément &lt;%1&gt; ouvert&#xa0;: l’encadré ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The new page&apos;s body leaves an &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Le corps de la nouvelle page laisse un élément &lt;%1&gt; ouvert&#xa0;: l’encadré ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The new page&apos;s body leaves a &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Le corps de la nouvelle page laisse une balise &lt;%1&gt; inachevée&#xa0;: l’encadré ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The new page&apos;s body leaves an &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Le corps de la nouvelle page laisse une balise &lt;%1&gt; inachevée&#xa0;: l’encadré ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The new page&apos;s body leaves a comment (&lt;!--) open, so the in-page message box will not work.</source>
        <translation>Le corps de la nouvelle page laisse un commentaire (&lt;!--) ouvert&#xa0;: l’encadré ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The new page&apos;s body leaves its markup unfinished, so the in-page message box will not work.</source>
        <translation>Le corps de la nouvelle page laisse son balisage inachevé&#xa0;: l’encadré ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The new page&apos;s body holds an element of its own with the id %1, so the exit pop-up will not work.</source>
        <extracomment>%1 is the id of one of the page&apos;s own elements, MainBody or ExitDive.</extracomment>
        <translation>Le corps de la nouvelle page contient son propre élément d’id %1&#xa0;: le pop-up de sortie ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The new page&apos;s body ends the text that the new page travels in, so the exit pop-up will not work.</source>
        <translation>Le corps de la nouvelle page termine prématurément le texte qui contient la nouvelle page&#xa0;: le pop-up de sortie ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The new page&apos;s body puts an element of its own into ExitDive, so the exit pop-up will not work.</source>
        <translation>Le corps de la nouvelle page place son propre élément dans ExitDive&#xa0;: le pop-up de sortie ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The new page&apos;s body closes a &lt;div&gt; element that it did not open, so the exit pop-up will not work.</source>
        <translation>Le corps de la nouvelle page ferme un élément &lt;div&gt; qu’il n’a pas ouvert&#xa0;: le pop-up de sortie ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The new page&apos;s body gives the page an onbeforeunload of its own, so the exit pop-up will not work.</source>
        <translation>Le corps de la nouvelle page donne à la page son propre onbeforeunload&#xa0;: le pop-up de sortie ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The new page&apos;s body declares a Content-Security-Policy that forbids inline scripts, so the exit pop-up will not work.</source>
        <translation>Le corps de la nouvelle page déclare une Content-Security-Policy qui interdit les scripts inline&#xa0;: le pop-up de sortie ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The new page&apos;s body declares a Content-Security-Policy that forbids inline styles, so the in-page message box will show without its own look.</source>
        <translation>Le corps de la nouvelle page déclare une Content-Security-Policy qui interdit les styles inline&#xa0;: l’encadré s’affichera donc sans sa propre mise en forme.</translation>
    </message>
    <message>
        <source>The new page&apos;s body has a script that uses %1, so the exit pop-up may not work.</source>
        <extracomment>%1 is the name that the script uses: PreventExitPop, ExitPop or onbeforeunload.</extracomment>
        <translation>Le corps de la nouvelle page contient un script qui utilise %1&#xa0;: le pop-up de sortie pourrait donc ne pas fonctionner.</translation>
    </message>
    <message>
        <source>Your edit of the finished page leaves a &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Votre modification de la page finale laisse un élément &lt;%1&gt; ouvert&#xa0;: le pop-up de sortie ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>Your edit of the finished page leaves an &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Votre modification de la page finale laisse un élément &lt;%1&gt; ouvert&#xa0;: le pop-up de sortie ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>Your edit of the finished page leaves a &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Votre modification de la page finale laisse une balise &lt;%1&gt; inachevée&#xa0;: le pop-up de sortie ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>Your edit of the finished page leaves an &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Votre modification de la page finale laisse une balise &lt;%1&gt; inachevée&#xa0;: le pop-up de sortie ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>Your edit of the finished page leaves a comment (&lt;!--) open, so the exit pop-up will not work.</source>
        <translation>Votre modification de la page finale laisse un commentaire (&lt;!--) ouvert&#xa0;: le pop-up de sortie ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>Your edit of the finished page leaves its markup unfinished, so the exit pop-up will not work.</source>
        <translation>Votre modification de la page finale laisse son balisage inachevé&#xa0;: le pop-up de sortie ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>Your edit of the finished page leaves a &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Votre modification de la page finale laisse un élément &lt;%1&gt; ouvert&#xa0;: l’encadré ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>Your edit of the finished page leaves an &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Votre modification de la page finale laisse un élément &lt;%1&gt; ouvert&#xa0;: l’encadré ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>Your edit of the finished page leaves a &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Votre modification de la page finale laisse une balise &lt;%1&gt; inachevée&#xa0;: l’encadré ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>Your edit of the finished page leaves an &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Votre modification de la page finale laisse une balise &lt;%1&gt; inachevée&#xa0;: l’encadré ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>Your edit of the finished page leaves a comment (&lt;!--) open, so the in-page message box will not work.</source>
        <translation>Votre modification de la page finale laisse un commentaire (&lt;!--) ouvert&#xa0;: l’encadré ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>Your edit of the finished page leaves its markup unfinished, so the in-page message box will not work.</source>
        <translation>Votre modification de la page finale laisse son balisage inachevé&#xa0;: l’encadré ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>Your edit of the finished page holds an element of its own with the id %1, so the exit pop-up will not work.</source>
        <extracomment>%1 is the id of one of the page&apos;s own elements, MainBody or ExitDive.</extracomment>
        <translation>Votre modification de la page finale contient son propre élément d’id %1&#xa0;: le pop-up de sortie ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>Your edit of the finished page ends the text that the new page travels in, so the exit pop-up will not work.</source>
        <translation>Votre modification de la page finale termine prématurément le texte qui contient la nouvelle page&#xa0;: le pop-up de sortie ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>Your edit of the finished page puts an element of its own into ExitDive, so the exit pop-up will not work.</source>
        <translation>Votre modification de la page finale place son propre élément dans ExitDive&#xa0;: le pop-up de sortie ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>Your edit of the finished page closes a &lt;div&gt; element that it did not open, so the exit pop-up will not work.</source>
        <translation>Votre modification de la page finale ferme un élément &lt;div&gt; qu’elle n’a pas ouvert&#xa0;: le pop-up de sortie ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>Your edit of the finished page gives the page an onbeforeunload of its own, so the exit pop-up will not work.</source>
        <translation>Votre modification de la page finale donne à la page son propre onbeforeunload&#xa0;: le pop-up de sortie ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>Your edit of the finished page declares a Content-Security-Policy that forbids inline scripts, so the exit pop-up will not work.</source>
        <translation>Votre modification de la page finale déclare une Content-Security-Policy qui interdit les scripts inline&#xa0;: le pop-up de sortie ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>Your edit of the finished page declares a Content-Security-Policy that forbids inline styles, so the in-page message box will show without its own look.</source>
        <translation>Votre modification de la page finale déclare une Content-Security-Policy qui interdit les styles inline&#xa0;: l’encadré s’affichera donc sans sa propre mise en forme.</translation>
    </message>
    <message>
        <source>Your edit of the finished page has a script that uses %1, so the exit pop-up may not work.</source>
        <extracomment>%1 is the name that the script uses: PreventExitPop, ExitPop or onbeforeunload.</extracomment>
        <translation>Votre modification de la page finale contient un script qui utilise %1&#xa0;: le pop-up de sortie pourrait donc ne pas fonctionner.</translation>
    </message>
    <message>
        <source>Your edit of the finished page changes the exit pop-up&apos;s own code, so the exit pop-up may not work.</source>
        <translation>Votre modification de la page finale change le code même du pop-up de sortie&#xa0;: le pop-up de sortie pourrait donc ne pas fonctionner.</translation>
    </message>
    <message>
        <source>The sales page head hides the page&apos;s charset label from browsers, so they may show its characters wrongly.</source>
        <translation>L’en-tête de la page de vente cache aux navigateurs l’indication de charset de la page&#xa0;: ils pourraient donc mal afficher ses caractères.</translation>
    </message>
    <message>
        <source>The page no longer holds the exit pop-up.</source>
        <translation>La page ne contient plus le pop-up de sortie.</translation>
    </message>
    <message>
        <source>The page is no longer built the way the exit pop-up needs, so it will not work.</source>
        <translation>La page n’est plus construite comme le pop-up de sortie l’exige&#xa0;: il ne fonctionnera donc pas.</translation>
    </message>
    <message>
        <source>The page is too complex to check (elements nested more than %1 deep), so whether the exit pop-up works was not checked.</source>
        <extracomment>%1 is the deepest nesting checked, as 512.</extracomment>
        <translation>La page est trop complexe pour être vérifiée (éléments imbriqués sur plus de %1 niveaux)&#xa0;: le fonctionnement du pop-up de sortie n’a donc pas été vérifié.</translation>
    </message>
    <message>
        <source>The page is too complex to check (more than %1 MiB of memory to read), so whether the exit pop-up works was not checked.</source>
        <extracomment>%1 is the memory the check may take, in MiB, as 20.</extracomment>
        <translation>La page est trop complexe pour être vérifiée (sa lecture demanderait plus de %1 MiB de mémoire)&#xa0;: le fonctionnement du pop-up de sortie n’a donc pas été vérifié.</translation>
    </message>
    <message>
        <source>The page is too complex to check (more than %1 seconds to read), so whether the exit pop-up works was not checked.</source>
        <extracomment>%1 is the time the check may take, in seconds, as 0.4.</extracomment>
        <translation>La page est trop complexe pour être vérifiée (sa lecture prendrait plus de %1 secondes)&#xa0;: le fonctionnement du pop-up de sortie n’a donc pas été vérifié.</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>ReadPageFile</name>
    <message>
        <source>Reading %1...</source>
        <extracomment>%1 is the name of the page file being read.</extracomment>
        <translation>Lecture de %1...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Open page file</source>
        <translation>Ouvrir une page</translation>
    </message>
</context>
<context>
    <name>SaveTextFile</name>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2. Its former contents are kept in &quot;%3&quot;, hidden</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason, in the user&apos;s language and without its full stop, and %3 the path of the hidden copy of the file&apos;s former contents. No full stop at the end: the error box adds it.</extracomment>
        <translation>Impossible d’écrire le fichier «&#xa0;%1&#xa0;». %2. Son ancien contenu est conservé dans le fichier caché «&#xa0;%3&#xa0;»</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason, in the user&apos;s language and without its full stop. No full stop at the end: the error box adds it.</extracomment>
        <translation>Impossible d’écrire le fichier «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. It is a folder, not a regular file</source>
        <extracomment>%1 is the path of what the user chose to save to. No full stop at the end: the error box adds it.</extracomment>
        <translation>Impossible de créer le fichier «&#xa0;%1&#xa0;». C’est un dossier, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. It is a named pipe, not a regular file</source>
        <extracomment>%1 is the path of what the user chose to save to. No full stop at the end: the error box adds it.</extracomment>
        <translation>Impossible de créer le fichier «&#xa0;%1&#xa0;». C’est un tube nommé, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. It is a device, not a regular file</source>
        <extracomment>%1 is the path of what the user chose to save to. No full stop at the end: the error box adds it.</extracomment>
        <translation>Impossible de créer le fichier «&#xa0;%1&#xa0;». C’est un périphérique, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. It is a socket, not a regular file</source>
        <extracomment>%1 is the path of what the user chose to save to. No full stop at the end: the error box adds it.</extracomment>
        <translation>Impossible de créer le fichier «&#xa0;%1&#xa0;». C’est un socket, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. It is not a regular file</source>
        <extracomment>%1 is the path of what the user chose to save to. No full stop at the end: the error box adds it.</extracomment>
        <translation>Impossible de créer le fichier «&#xa0;%1&#xa0;». Ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason, in the user&apos;s language and without its full stop. No full stop at the end: the error box adds it.</extracomment>
        <translation>Impossible de créer le fichier «&#xa0;%1&#xa0;». %2</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>À propos de Valedix</translation>
    </message>
    <message>
        <source>Brought to you by:</source>
        <translation>Proposé par&#xa0;:</translation>
    </message>
    <message>
        <source>All rights reserved.</source>
        <translation>Tous droits réservés.</translation>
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
        <translation>Options de l’encadré</translation>
    </message>
    <message>
        <source>How &amp;often:</source>
        <translation>&amp;Fréquence&#xa0;:</translation>
    </message>
    <message>
        <source>Every page view</source>
        <translation>À chaque page vue</translation>
    </message>
    <message>
        <source>Once per visit</source>
        <translation>Une fois par visite</translation>
    </message>
    <message>
        <source>Once every few days</source>
        <translation>Une fois tous les X jours</translation>
    </message>
    <message>
        <source>&amp;Days between:</source>
        <translation>&amp;Intervalle&#xa0;:</translation>
    </message>
    <message>
        <source> days</source>
        <translation> jours</translation>
    </message>
    <message>
        <source>&amp;Top edge:</source>
        <translation>Bord &amp;supérieur&#xa0;:</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>&amp;Grace period:</source>
        <translation>Période de &amp;grâce&#xa0;:</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>&amp;Delay:</source>
        <translation>&amp;Délai&#xa0;:</translation>
    </message>
    <message>
        <source>Touch screens: a quick &amp;flick back up toward the top</source>
        <translation>Écrans tactiles&#xa0;: un &amp;balayage rapide vers le haut</translation>
    </message>
    <message>
        <source>Touch screens: the first &amp;Back shows the box instead of leaving</source>
        <translation>Écrans tactiles&#xa0;: le premier &amp;Retour affiche l’encadré au lieu de quitter la page</translation>
    </message>
    <message>
        <source>Button &amp;caption:</source>
        <translation>&amp;Texte du bouton&#xa0;:</translation>
    </message>
    <message>
        <source>Button &amp;link:</source>
        <translation>&amp;Lien du bouton&#xa0;:</translation>
    </message>
    <message>
        <source>none: the button closes the box</source>
        <translation>aucun&#xa0;: le bouton ferme l’encadré</translation>
    </message>
    <message>
        <source>Tell the page&apos;s own analytics (&amp;events valedix:shown and valedix:closed)</source>
        <translation>&amp;Envoyer les événements valedix:shown et valedix:closed à l’outil d’analyse de la page</translation>
    </message>
    <message>
        <source>none: in the page&apos;s language (OK, Aceptar, ОК, 确定…)</source>
        <translation>aucun : dans la langue de la page (OK, Aceptar, ОК, 确定…)</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Valedix Pro upgrade offer</source>
        <translation>Offre&#xa0;: passer à Valedix Pro</translation>
    </message>
    <message>
        <source>Enter the text here that you wish to show in the initial popup box. This is text only so there is no formatting except line brakes</source>
        <translation>Saisissez ici le texte à afficher dans le pop-up initial. C’est du texte brut&#xa0;: aucune mise en forme, hormis les sauts de ligne.</translation>
    </message>
    <message>
        <source>Pop-up message</source>
        <translation>Message du pop-up</translation>
    </message>
    <message>
        <source>Also show this message inside the page when a visitor is about to leave</source>
        <translation>Afficher aussi ce message dans la page quand un visiteur s’apprête à partir</translation>
    </message>
    <message>
        <source>In-page box options...</source>
        <translation>Options de l’encadré...</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Précédent</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Mode d’emploi</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Assistance</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Passer à Pro</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
</context>
<context>
    <name>TStep2</name>
    <message>
        <source>Copy and paste the title of your main HTML sales page from between the &lt;title&gt; and &lt;/title&gt; tags here:</source>
        <translation>Collez ici le titre de votre page de vente, le texte entre les balises &lt;title&gt; et &lt;/title&gt;&#xa0;:</translation>
    </message>
    <message>
        <source>Sales page title</source>
        <translation>Titre de la page de vente</translation>
    </message>
    <message>
        <source>Fills the sales page title, head and body from a saved HTML page</source>
        <translation>Remplit le titre, l’en-tête et le corps de la page de vente à partir d’une page HTML enregistrée</translation>
    </message>
    <message>
        <source>Open page file...</source>
        <translation>Ouvrir une page...</translation>
    </message>
    <message>
        <source>Optional: paste everything before the body of your sales page here, from &lt;!DOCTYPE&gt; to the &lt;body&gt; tag, so that the page keeps its styles and settings:</source>
        <translation>Facultatif&#xa0;: collez ici tout ce qui précède le corps de votre page de vente, de &lt;!DOCTYPE&gt; jusqu’à la balise &lt;body&gt;, pour que la page garde ses styles et ses réglages&#xa0;:</translation>
    </message>
    <message>
        <source>Sales page head</source>
        <translation>En-tête de la page de vente</translation>
    </message>
</context>
<context>
    <name>TStep3</name>
    <message>
        <source>Copy and paste everything from between the &lt;body&gt; and &lt;/body&gt; tags of your main sales page. This can be any HTML you want just as you would with any other web page.</source>
        <translation>Copiez et collez tout ce qui se trouve entre les balises &lt;body&gt; et &lt;/body&gt; de votre page de vente. Vous pouvez y mettre n’importe quel HTML, comme pour toute autre page web.</translation>
    </message>
    <message>
        <source>Sales page body</source>
        <translation>Corps de la page de vente</translation>
    </message>
    <message>
        <source>Clear text box</source>
        <translation>Vider le champ</translation>
    </message>
    <message>
        <source>Paste from Clipboard</source>
        <translation>Coller</translation>
    </message>
</context>
<context>
    <name>TStep4</name>
    <message>
        <source>Please select one of the options below:</source>
        <translation>Veuillez choisir l’une des options ci-dessous&#xa0;:</translation>
    </message>
    <message>
        <source>Place your new HTML page title here:</source>
        <translation>Titre de la nouvelle page&#xa0;:</translation>
    </message>
    <message>
        <source>Place your new HTML page body here:</source>
        <translation>Corps de la nouvelle page&#xa0;:</translation>
    </message>
    <message>
        <source>Same page behind the pop-up</source>
        <translation>Même page derrière le pop-up</translation>
    </message>
    <message>
        <source>Select this option if you wish your same html page to remain behind the popup</source>
        <translation>Garder la même page derrière le pop-up</translation>
    </message>
    <message>
        <source>Select this if you wish to have new HTML load on the page behind your exit popup</source>
        <translation>Charger une nouvelle page derrière le pop-up de sortie</translation>
    </message>
    <message>
        <source>New page title</source>
        <translation>Titre de la nouvelle page</translation>
    </message>
    <message>
        <source>New page body</source>
        <translation>Corps de la nouvelle page</translation>
    </message>
    <message>
        <source>Fills the new page title and body from a saved HTML page</source>
        <translation>Remplit le titre et le corps de la nouvelle page à partir d’une page HTML enregistrée</translation>
    </message>
    <message>
        <source>Open page file...</source>
        <translation>Ouvrir une page...</translation>
    </message>
</context>
<context>
    <name>TStep5</name>
    <message>
        <source>Use the &quot;Copy to Clipboard&quot; button to copy all code and then paste it into your favorite HTML editor. You can also use the &quot;Save to HTML File...&quot; button to simply save the entire page which you can then upload to your server.</source>
        <translation>Utilisez le bouton «&#xa0;Tout copier&#xa0;» pour copier tout le code, puis collez-le dans votre éditeur HTML préféré. Vous pouvez aussi utiliser le bouton «&#xa0;Enregistrer en HTM...&#xa0;» pour enregistrer simplement toute la page, puis la mettre en ligne sur votre serveur.</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Tout copier</translation>
    </message>
    <message>
        <source>Finished page</source>
        <translation>Page finale</translation>
    </message>
    <message>
        <source>Save to HTM file...</source>
        <translation>Enregistrer en HTM...</translation>
    </message>
    <message>
        <source>Shows the finished page in the web browser</source>
        <translation>Affiche la page finale dans le navigateur web</translation>
    </message>
    <message>
        <source>Preview in Browser</source>
        <translation>Aperçu dans le navigateur</translation>
    </message>
</context>
<context>
    <name>valedix::TInPageOptionsDialog</name>
    <message>
        <source>The link must be a web address that starts with http:// or https:// and has no spaces, such as https://www.example.com/offer.html. Leave it empty for a button that only closes the box.</source>
        <translation>Le lien doit être une adresse web qui commence par http:// ou https:// et ne contient aucun espace, par exemple https://www.example.com/offer.html. Laissez-le vide pour un bouton qui ferme simplement l&apos;encadré.</translation>
    </message>
</context>
<context>
    <name>valedix::TMainForm</name>
    <message>
        <source>HTML documents (*.htm *.html)</source>
        <translation>Documents HTML (*.htm *.html)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>the pop-up message</source>
        <translation>le message du pop-up</translation>
    </message>
    <message>
        <source>the in-page box&apos;s options</source>
        <translation>les options de l’encadré</translation>
    </message>
    <message>
        <source>the sales page body</source>
        <translation>le corps de la page de vente</translation>
    </message>
    <message>
        <source>the page behind the pop-up</source>
        <translation>la page derrière le pop-up</translation>
    </message>
    <message>
        <source>&amp;Produce &gt;</source>
        <translation>&amp;Générer &gt;</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Suivant &gt;</translation>
    </message>
    <message>
        <source>Step %1.</source>
        <extracomment>The caption on the tab of a step of the wizard; %1 is its number, 1 to 5.</extracomment>
        <translation>Étape %1.</translation>
    </message>
    <message>
        <source>The title has characters that Western European (Windows-1252) lacks, so the whole page is saved as UTF-8.</source>
        <translation>Le titre contient des caractères absents de l’encodage Europe occidentale (Windows-1252)&#xa0;: toute la page est donc enregistrée en UTF-8.</translation>
    </message>
    <message>
        <source>The file is saved in Western European (Windows-1252), as the page says; the copy on the clipboard says UTF-8, as editors save what is pasted into them.</source>
        <translation>Le fichier est enregistré en Europe occidentale (Windows-1252), comme l’indique la page&#xa0;; la copie dans le presse-papiers indique UTF-8, car les éditeurs enregistrent ainsi ce qu’on y colle.</translation>
    </message>
    <message>
        <source>Open page file</source>
        <translation>Ouvrir une page</translation>
    </message>
    <message>
        <source>This page was made with Valedix: its message, its sales page and the new page behind the pop-up are back in their boxes.</source>
        <translation>Cette page a été créée avec Valedix&#xa0;: son message, sa page de vente et la nouvelle page derrière le pop-up sont de retour dans leurs champs.</translation>
    </message>
    <message>
        <source>This page was made with Valedix: its message, its sales page (the same page behind the pop-up) are back in their boxes.</source>
        <translation>Cette page a été créée avec Valedix&#xa0;: son message et sa page de vente (la même page derrière le pop-up) sont de retour dans leurs champs.</translation>
    </message>
    <message>
        <source>It was changed by hand, and %1 could not be read back.</source>
        <extracomment>%1 lists what was lost, such as &quot;the pop-up message and the sales page body&quot;.</extracomment>
        <translation>La page a été modifiée à la main&#xa0;; impossible de récupérer %1.</translation>
    </message>
    <message>
        <source>You edited the finished page, and the boxes have changed since it was made. Make it again from the boxes, replacing your edits?</source>
        <translation>Vous avez modifié la page finale, et les champs ont changé depuis sa création. La générer à nouveau à partir des champs, en remplaçant vos modifications&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Replace my edits</source>
        <translation>&amp;Remplacer mes modifications</translation>
    </message>
    <message>
        <source>&amp;Keep my edits</source>
        <translation>&amp;Conserver mes modifications</translation>
    </message>
    <message>
        <source>Start afresh</source>
        <translation>Tout recommencer</translation>
    </message>
    <message>
        <source>Your work from last time is back in the boxes. Clear them all and start with an empty page.</source>
        <translation>Votre travail de la dernière fois est de retour dans les champs. Les vider tous et repartir d’une page vide.</translation>
    </message>
    <message>
        <source>Cannot keep your work in &quot;%1&quot;.</source>
        <translation>Impossible de conserver votre travail dans «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Clear every box and start again at step 1?</source>
        <translation>Vider tous les champs et recommencer à l’étape 1&#xa0;?</translation>
    </message>
</context>
</TS>
