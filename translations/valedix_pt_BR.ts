<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>BoxText</name>
    <message>
        <source>The text holds characters that Windows-1252 has no bytes for</source>
        <translation>O texto tem caracteres que não existem em Windows-1252</translation>
    </message>
</context>
<context>
    <name>BrowserPreview</name>
    <message>
        <source>Cannot create folder &quot;%1&quot;. %2</source>
        <extracomment>%1 is the folder&apos;s path, %2 the system&apos;s reason, in the user&apos;s language and without its full stop. No full stop at the end: the error box adds it.</extracomment>
        <translation>Não foi possível criar a pasta “%1”. %2</translation>
    </message>
    <message>
        <source>There is no cache folder to write the preview to</source>
        <extracomment>No full stop at the end: the error box adds it.</extracomment>
        <translation>Não há nenhuma pasta de cache onde gravar a visualização</translation>
    </message>
    <message>
        <source>Cannot create folder &quot;%1&quot;. It is a link, and the preview is not written through links</source>
        <extracomment>%1 is the folder&apos;s path. No full stop at the end: the error box adds it.</extracomment>
        <translation>Não foi possível criar a pasta “%1”. É um link, e a visualização não é gravada através de links</translation>
    </message>
    <message>
        <source>Cannot create folder &quot;%1&quot;. It belongs to another user</source>
        <extracomment>%1 is the folder&apos;s path. No full stop at the end: the error box adds it.</extracomment>
        <translation>Não foi possível criar a pasta “%1”. Ela pertence a outro usuário</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason, in the user&apos;s language and without its full stop. No full stop at the end: the error box adds it.</extracomment>
        <translation>Não foi possível criar o arquivo “%1”. %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason, in the user&apos;s language and without its full stop. No full stop at the end: the error box adds it.</extracomment>
        <translation>Não foi possível gravar o arquivo “%1”. %2</translation>
    </message>
    <message>
        <source>The desktop has no program to open &quot;%1&quot; with</source>
        <extracomment>%1 is the path of the page written for the browser. No full stop at the end: the error box adds it.</extracomment>
        <translation>A área de trabalho não tem nenhum programa para abrir “%1”</translation>
    </message>
</context>
<context>
    <name>ErrorDisplay</name>
    <message>
        <source>Unexpected error</source>
        <translation>Erro inesperado</translation>
    </message>
</context>
<context>
    <name>PageFile</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason, in the user&apos;s language and without its full stop. No full stop at the end: the error box adds it.</extracomment>
        <translation>Não foi possível abrir o arquivo “%1”. %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. It is a folder, not a regular file</source>
        <extracomment>%1 is the path of what the user chose to open. No full stop at the end: the error box adds it.</extracomment>
        <translation>Não foi possível abrir o arquivo “%1”. É uma pasta, não um arquivo comum</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. It is not a regular file</source>
        <extracomment>%1 is the path of what the user chose to open. No full stop at the end: the error box adds it.</extracomment>
        <translation>Não foi possível abrir o arquivo “%1”. Não é um arquivo comum</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. It is a named pipe, not a regular file</source>
        <extracomment>%1 is the path of what the user chose to open. No full stop at the end: the error box adds it.</extracomment>
        <translation>Não foi possível abrir o arquivo “%1”. É um pipe nomeado, não um arquivo comum</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. It is a device, not a regular file</source>
        <extracomment>%1 is the path of what the user chose to open. No full stop at the end: the error box adds it.</extracomment>
        <translation>Não foi possível abrir o arquivo “%1”. É um dispositivo, não um arquivo comum</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. It is a socket, not a regular file</source>
        <extracomment>%1 is the path of what the user chose to open. No full stop at the end: the error box adds it.</extracomment>
        <translation>Não foi possível abrir o arquivo “%1”. É um socket, não um arquivo comum</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is larger than 256 MiB, too large for a page</source>
        <extracomment>%1 is the file&apos;s path. No full stop at the end: the error box adds it.</extracomment>
        <translation>O arquivo “%1” tem mais de 256 MiB, grande demais para uma página</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason, in the user&apos;s language and without its full stop. No full stop at the end: the error box adds it.</extracomment>
        <translation>Não foi possível ler o arquivo “%1”. %2</translation>
    </message>
    <message>
        <source>The page names the encoding &quot;%1&quot;, which browsers refuse to decode: they show one replacement character (U+FFFD) instead of the page, and so does the body box.</source>
        <extracomment>%1 is the encoding&apos;s name as the page gives it, as hz-gb-2312.</extracomment>
        <translation>A página indica a codificação “%1”, que os navegadores se recusam a decodificar: eles mostram um único caractere de substituição (U+FFFD) no lugar da página, e o campo do corpo também.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is empty</source>
        <extracomment>%1 is the file&apos;s path. No full stop at the end: the error box adds it.</extracomment>
        <translation>O arquivo “%1” está vazio</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. The page is written in the %2 encoding, which this system cannot read</source>
        <extracomment>%1 is the file&apos;s path, %2 the encoding&apos;s name, as shift_jis. No full stop at the end: the error box adds it.</extracomment>
        <translation>Não foi possível ler o arquivo “%1”. A página está escrita na codificação %2, que este sistema não consegue ler</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not an HTML page</source>
        <extracomment>%1 is the file&apos;s path. No full stop at the end: the error box adds it.</extracomment>
        <translation>O arquivo “%1” não é uma página HTML</translation>
    </message>
    <message>
        <source>The page&apos;s &lt;title&gt; is never closed, so browsers read all the rest of the page as its title: the title box has it, and the body box is left empty.</source>
        <translation>A tag &lt;title&gt; da página nunca é fechada, então os navegadores leem todo o resto da página como o título dela: o campo do título fica com esse conteúdo, e o campo do corpo fica vazio.</translation>
    </message>
    <message>
        <source>The page is a frameset: browsers show the pages its frames name instead of a body, so the body box has what follows its head.</source>
        <translation>A página é um frameset: os navegadores mostram as páginas indicadas pelos frames dela em vez de um corpo, então o campo do corpo fica com o que vem depois do cabeçalho dela.</translation>
    </message>
    <message>
        <source>The page is too complex to read as a browser does (elements nested more than %1 deep), so its title and body were found by their tags alone.</source>
        <extracomment>%1 is the deepest nesting read, as 512.</extracomment>
        <translation>A página é complexa demais para ser lida como um navegador lê (elementos aninhados em mais de %1 níveis), então o título e o corpo dela foram encontrados apenas pelas tags.</translation>
    </message>
    <message>
        <source>The page is too complex to read as a browser does (more than %1 MiB of memory to read), so its title and body were found by their tags alone.</source>
        <extracomment>%1 is the memory the reading may take, in MiB, as 20.</extracomment>
        <translation>A página é complexa demais para ser lida como um navegador lê (a leitura exigiria mais de %1 MiB de memória), então o título e o corpo dela foram encontrados apenas pelas tags.</translation>
    </message>
    <message>
        <source>The page is too complex to read as a browser does (more than %1 seconds to read), so its title and body were found by their tags alone.</source>
        <extracomment>%1 is the time the reading may take, in seconds, as 0.4.</extracomment>
        <translation>A página é complexa demais para ser lida como um navegador lê (a leitura levaria mais de %1 segundos), então o título e o corpo dela foram encontrados apenas pelas tags.</translation>
    </message>
</context>
<context>
    <name>PageWarning</name>
    <message>
        <source>The page leaves a &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>A página deixa um elemento &lt;%1&gt; aberto, então o pop-up de saída não vai funcionar.</translation>
    </message>
    <message>
        <source>The page leaves an &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>A página deixa um elemento &lt;%1&gt; aberto, então o pop-up de saída não vai funcionar.</translation>
    </message>
    <message>
        <source>The page leaves a &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>A página deixa uma tag &lt;%1&gt; incompleta, então o pop-up de saída não vai funcionar.</translation>
    </message>
    <message>
        <source>The page leaves an &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>A página deixa uma tag &lt;%1&gt; incompleta, então o pop-up de saída não vai funcionar.</translation>
    </message>
    <message>
        <source>The page leaves a comment (&lt;!--) open, so the exit pop-up will not work.</source>
        <translation>A página deixa um comentário (&lt;!--) aberto, então o pop-up de saída não vai funcionar.</translation>
    </message>
    <message>
        <source>The page leaves its markup unfinished, so the exit pop-up will not work.</source>
        <translation>A página deixa sua marcação incompleta, então o pop-up de saída não vai funcionar.</translation>
    </message>
    <message>
        <source>The page leaves a &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>A página deixa um elemento &lt;%1&gt; aberto, então a caixa na página não vai funcionar.</translation>
    </message>
    <message>
        <source>The page leaves an &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>A página deixa um elemento &lt;%1&gt; aberto, então a caixa na página não vai funcionar.</translation>
    </message>
    <message>
        <source>The page leaves a &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>A página deixa uma tag &lt;%1&gt; incompleta, então a caixa na página não vai funcionar.</translation>
    </message>
    <message>
        <source>The page leaves an &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>A página deixa uma tag &lt;%1&gt; incompleta, então a caixa na página não vai funcionar.</translation>
    </message>
    <message>
        <source>The page leaves a comment (&lt;!--) open, so the in-page message box will not work.</source>
        <translation>A página deixa um comentário (&lt;!--) aberto, então a caixa na página não vai funcionar.</translation>
    </message>
    <message>
        <source>The page leaves its markup unfinished, so the in-page message box will not work.</source>
        <translation>A página deixa sua marcação incompleta, então a caixa na página não vai funcionar.</translation>
    </message>
    <message>
        <source>The page holds an element of its own with the id %1, so the exit pop-up will not work.</source>
        <extracomment>%1 is the id of one of the page&apos;s own elements, MainBody or ExitDive.</extracomment>
        <translation>A página tem um elemento próprio com o id %1, então o pop-up de saída não vai funcionar.</translation>
    </message>
    <message>
        <source>The page ends the text that the new page travels in, so the exit pop-up will not work.</source>
        <translation>A página encerra antes da hora o texto que contém a nova página, então o pop-up de saída não vai funcionar.</translation>
    </message>
    <message>
        <source>The page puts an element of its own into ExitDive, so the exit pop-up will not work.</source>
        <translation>A página coloca um elemento próprio dentro de ExitDive, então o pop-up de saída não vai funcionar.</translation>
    </message>
    <message>
        <source>The page closes a &lt;div&gt; element that it did not open, so the exit pop-up will not work.</source>
        <translation>A página fecha um elemento &lt;div&gt; que não abriu, então o pop-up de saída não vai funcionar.</translation>
    </message>
    <message>
        <source>The page gives the page an onbeforeunload of its own, so the exit pop-up will not work.</source>
        <translation>A página tem um onbeforeunload próprio, então o pop-up de saída não vai funcionar.</translation>
    </message>
    <message>
        <source>The page declares a Content-Security-Policy that forbids inline scripts, so the exit pop-up will not work.</source>
        <translation>A página declara uma Content-Security-Policy que proíbe scripts inline, então o pop-up de saída não vai funcionar.</translation>
    </message>
    <message>
        <source>The page declares a Content-Security-Policy that forbids inline styles, so the in-page message box will show without its own look.</source>
        <translation>A página declara uma Content-Security-Policy que proíbe estilos inline, então a caixa na página vai aparecer sem o visual próprio dela.</translation>
    </message>
    <message>
        <source>The page has a script that uses %1, so the exit pop-up may not work.</source>
        <extracomment>%1 is the name that the script uses: PreventExitPop, ExitPop or onbeforeunload.</extracomment>
        <translation>A página tem um script que usa %1, então o pop-up de saída pode não funcionar.</translation>
    </message>
    <message>
        <source>The pop-up message leaves a &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>A mensagem do pop-up deixa um elemento &lt;%1&gt; aberto, então o pop-up de saída não vai funcionar.</translation>
    </message>
    <message>
        <source>The pop-up message leaves an &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>A mensagem do pop-up deixa um elemento &lt;%1&gt; aberto, então o pop-up de saída não vai funcionar.</translation>
    </message>
    <message>
        <source>The pop-up message leaves a &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>A mensagem do pop-up deixa uma tag &lt;%1&gt; incompleta, então o pop-up de saída não vai funcionar.</translation>
    </message>
    <message>
        <source>The pop-up message leaves an &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>A mensagem do pop-up deixa uma tag &lt;%1&gt; incompleta, então o pop-up de saída não vai funcionar.</translation>
    </message>
    <message>
        <source>The pop-up message leaves a comment (&lt;!--) open, so the exit pop-up will not work.</source>
        <translation>A mensagem do pop-up deixa um comentário (&lt;!--) aberto, então o pop-up de saída não vai funcionar.</translation>
    </message>
    <message>
        <source>The pop-up message leaves its markup unfinished, so the exit pop-up will not work.</source>
        <translation>A mensagem do pop-up deixa sua marcação incompleta, então o pop-up de saída não vai funcionar.</translation>
    </message>
    <message>
        <source>The pop-up message leaves a &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>A mensagem do pop-up deixa um elemento &lt;%1&gt; aberto, então a caixa na página não vai funcionar.</translation>
    </message>
    <message>
        <source>The pop-up message leaves an &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>A mensagem do pop-up deixa um elemento &lt;%1&gt; aberto, então a caixa na página não vai funcionar.</translation>
    </message>
    <message>
        <source>The pop-up message leaves a &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>A mensagem do pop-up deixa uma tag &lt;%1&gt; incompleta, então a caixa na página não vai funcionar.</translation>
    </message>
    <message>
        <source>The pop-up message leaves an &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>A mensagem do pop-up deixa uma tag &lt;%1&gt; incompleta, então a caixa na página não vai funcionar.</translation>
    </message>
    <message>
        <source>The pop-up message leaves a comment (&lt;!--) open, so the in-page message box will not work.</source>
        <translation>A mensagem do pop-up deixa um comentário (&lt;!--) aberto, então a caixa na página não vai funcionar.</translation>
    </message>
    <message>
        <source>The pop-up message leaves its markup unfinished, so the in-page message box will not work.</source>
        <translation>A mensagem do pop-up deixa sua marcação incompleta, então a caixa na página não vai funcionar.</translation>
    </message>
    <message>
        <source>The pop-up message holds an element of its own with the id %1, so the exit pop-up will not work.</source>
        <extracomment>%1 is the id of one of the page&apos;s own elements, MainBody or ExitDive.</extracomment>
        <translation>A mensagem do pop-up tem um elemento próprio com o id %1, então o pop-up de saída não vai funcionar.</translation>
    </message>
    <message>
        <source>The pop-up message ends the text that the new page travels in, so the exit pop-up will not work.</source>
        <translation>A mensagem do pop-up encerra antes da hora o texto que contém a nova página, então o pop-up de saída não vai funcionar.</translation>
    </message>
    <message>
        <source>The pop-up message puts an element of its own into ExitDive, so the exit pop-up will not work.</source>
        <translation>A mensagem do pop-up coloca um elemento próprio dentro de ExitDive, então o pop-up de saída não vai funcionar.</translation>
    </message>
    <message>
        <source>The pop-up message closes a &lt;div&gt; element that it did not open, so the exit pop-up will not work.</source>
        <translation>A mensagem do pop-up fecha um elemento &lt;div&gt; que não abriu, então o pop-up de saída não vai funcionar.</translation>
    </message>
    <message>
        <source>The pop-up message gives the page an onbeforeunload of its own, so the exit pop-up will not work.</source>
        <translation>A mensagem do pop-up dá à página um onbeforeunload próprio, então o pop-up de saída não vai funcionar.</translation>
    </message>
    <message>
        <source>The pop-up message declares a Content-Security-Policy that forbids inline scripts, so the exit pop-up will not work.</source>
        <translation>A mensagem do pop-up declara uma Content-Security-Policy que proíbe scripts inline, então o pop-up de saída não vai funcionar.</translation>
    </message>
    <message>
        <source>The pop-up message declares a Content-Security-Policy that forbids inline styles, so the in-page message box will show without its own look.</source>
        <translation>A mensagem do pop-up declara uma Content-Security-Policy que proíbe estilos inline, então a caixa na página vai aparecer sem o visual próprio dela.</translation>
    </message>
    <message>
        <source>The pop-up message has a script that uses %1, so the exit pop-up may not work.</source>
        <extracomment>%1 is the name that the script uses: PreventExitPop, ExitPop or onbeforeunload.</extracomment>
        <translation>A mensagem do pop-up tem um script que usa %1, então o pop-up de saída pode não funcionar.</translation>
    </message>
    <message>
        <source>The sales page title leaves a &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>O título da página de vendas deixa um elemento &lt;%1&gt; aberto, então o pop-up de saída não vai funcionar.</translation>
    </message>
    <message>
        <source>The sales page title leaves an &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>O título da página de vendas deixa um elemento &lt;%1&gt; aberto, então o pop-up de saída não vai funcionar.</translation>
    </message>
    <message>
        <source>The sales page title leaves a &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>O título da página de vendas deixa uma tag &lt;%1&gt; incompleta, então o pop-up de saída não vai funcionar.</translation>
    </message>
    <message>
        <source>The sales page title leaves an &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>O título da página de vendas deixa uma tag &lt;%1&gt; incompleta, então o pop-up de saída não vai funcionar.</translation>
    </message>
    <message>
        <source>The sales page title leaves a comment (&lt;!--) open, so the exit pop-up will not work.</source>
        <translation>O título da página de vendas deixa um comentário (&lt;!--) aberto, então o pop-up de saída não vai funcionar.</translation>
    </message>
    <message>
        <source>The sales page title leaves its markup unfinished, so the exit pop-up will not work.</source>
        <translation>O título da página de vendas deixa sua marcação incompleta, então o pop-up de saída não vai funcionar.</translation>
    </message>
    <message>
        <source>The sales page title leaves a &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>O título da página de vendas deixa um elemento &lt;%1&gt; aberto, então a caixa na página não vai funcionar.</translation>
    </message>
    <message>
        <source>The sales page title leaves an &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>O título da página de vendas deixa um elemento &lt;%1&gt; aberto, então a caixa na página não vai funcionar.</translation>
    </message>
    <message>
        <source>The sales page title leaves a &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>O título da página de vendas deixa uma tag &lt;%1&gt; incompleta, então a caixa na página não vai funcionar.</translation>
    </message>
    <message>
        <source>The sales page title leaves an &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>O título da página de vendas deixa uma tag &lt;%1&gt; incompleta, então a caixa na página não vai funcionar.</translation>
    </message>
    <message>
        <source>The sales page title leaves a comment (&lt;!--) open, so the in-page message box will not work.</source>
        <translation>O título da página de vendas deixa um comentário (&lt;!--) aberto, então a caixa na página não vai funcionar.</translation>
    </message>
    <message>
        <source>The sales page title leaves its markup unfinished, so the in-page message box will not work.</source>
        <translation>O título da página de vendas deixa sua marcação incompleta, então a caixa na página não vai funcionar.</translation>
    </message>
    <message>
        <source>The sales page title holds an element of its own with the id %1, so the exit pop-up will not work.</source>
        <extracomment>%1 is the id of one of the page&apos;s own elements, MainBody or ExitDive.</extracomment>
        <translation>O título da página de vendas tem um elemento próprio com o id %1, então o pop-up de saída não vai funcionar.</translation>
    </message>
    <message>
        <source>The sales page title ends the text that the new page travels in, so the exit pop-up will not work.</source>
        <translation>O título da página de vendas encerra antes da hora o texto que contém a nova página, então o pop-up de saída não vai funcionar.</translation>
    </message>
    <message>
        <source>The sales page title puts an element of its own into ExitDive, so the exit pop-up will not work.</source>
        <translation>O título da página de vendas coloca um elemento próprio dentro de ExitDive, então o pop-up de saída não vai funcionar.</translation>
    </message>
    <message>
        <source>The sales page title closes a &lt;div&gt; element that it did not open, so the exit pop-up will not work.</source>
        <translation>O título da página de vendas fecha um elemento &lt;div&gt; que não abriu, então o pop-up de saída não vai funcionar.</translation>
    </message>
    <message>
        <source>The sales page title gives the page an onbeforeunload of its own, so the exit pop-up will not work.</source>
        <translation>O título da página de vendas dá à página um onbeforeunload próprio, então o pop-up de saída não vai funcionar.</translation>
    </message>
    <message>
        <source>The sales page title declares a Content-Security-Policy that forbids inline scripts, so the exit pop-up will not work.</source>
        <translation>O título da página de vendas declara uma Content-Security-Policy que proíbe scripts inline, então o pop-up de saída não vai funcionar.</translation>
    </message>
    <message>
        <source>The sales page title declares a Content-Security-Policy that forbids inline styles, so the in-page message box will show without its own look.</source>
        <translation>O título da página de vendas declara uma Content-Security-Policy que proíbe estilos inline, então a caixa na página vai aparecer sem o visual próprio dela.</translation>
    </message>
    <message>
        <source>The sales page title has a script that uses %1, so the exit pop-up may not work.</source>
        <extracomment>%1 is the name that the script uses: PreventExitPop, ExitPop or onbeforeunload.</extracomment>
        <translation>O título da página de vendas tem um script que usa %1, então o pop-up de saída pode não funcionar.</translation>
    </message>
    <message>
        <source>The sales page head leaves a &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>O cabeçalho da página de vendas deixa um elemento &lt;%1&gt; aberto, então o pop-up de saída não vai funcionar.</translation>
    </message>
    <message>
        <source>The sales page head leaves an &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>O cabeçalho da página de vendas deixa um elemento &lt;%1&gt; aberto, então o pop-up de saída não vai funcionar.</translation>
    </message>
    <message>
        <source>The sales page head leaves a &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>O cabeçalho da página de vendas deixa uma tag &lt;%1&gt; incompleta, então o pop-up de saída não vai funcionar.</translation>
    </message>
    <message>
        <source>The sales page head leaves an &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>O cabeçalho da página de vendas deixa uma tag &lt;%1&gt; incompleta, então o pop-up de saída não vai funcionar.</translation>
    </message>
    <message>
        <source>The sales page head leaves a comment (&lt;!--) open, so the exit pop-up will not work.</source>
        <translation>O cabeçalho da página de vendas deixa um comentário (&lt;!--) aberto, então o pop-up de saída não vai funcionar.</translation>
    </message>
    <message>
        <source>The sales page head leaves its markup unfinished, so the exit pop-up will not work.</source>
        <translation>O cabeçalho da página de vendas deixa sua marcação incompleta, então o pop-up de saída não vai funcionar.</translation>
    </message>
    <message>
        <source>The sales page head leaves a &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>O cabeçalho da página de vendas deixa um elemento &lt;%1&gt; aberto, então a caixa na página não vai funcionar.</translation>
    </message>
    <message>
        <source>The sales page head leaves an &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>O cabeçalho da página de vendas deixa um elemento &lt;%1&gt; aberto, então a caixa na página não vai funcionar.</translation>
    </message>
    <message>
        <source>The sales page head leaves a &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>O cabeçalho da página de vendas deixa uma tag &lt;%1&gt; incompleta, então a caixa na página não vai funcionar.</translation>
    </message>
    <message>
        <source>The sales page head leaves an &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>O cabeçalho da página de vendas deixa uma tag &lt;%1&gt; incompleta, então a caixa na página não vai funcionar.</translation>
    </message>
    <message>
        <source>The sales page head leaves a comment (&lt;!--) open, so the in-page message box will not work.</source>
        <translation>O cabeçalho da página de vendas deixa um comentário (&lt;!--) aberto, então a caixa na página não vai funcionar.</translation>
    </message>
    <message>
        <source>The sales page head leaves its markup unfinished, so the in-page message box will not work.</source>
        <translation>O cabeçalho da página de vendas deixa sua marcação incompleta, então a caixa na página não vai funcionar.</translation>
    </message>
    <message>
        <source>The sales page head holds an element of its own with the id %1, so the exit pop-up will not work.</source>
        <extracomment>%1 is the id of one of the page&apos;s own elements, MainBody or ExitDive.</extracomment>
        <translation>O cabeçalho da página de vendas tem um elemento próprio com o id %1, então o pop-up de saída não vai funcionar.</translation>
    </message>
    <message>
        <source>The sales page head ends the text that the new page travels in, so the exit pop-up will not work.</source>
        <translation>O cabeçalho da página de vendas encerra antes da hora o texto que contém a nova página, então o pop-up de saída não vai funcionar.</translation>
    </message>
    <message>
        <source>The sales page head puts an element of its own into ExitDive, so the exit pop-up will not work.</source>
        <translation>O cabeçalho da página de vendas coloca um elemento próprio dentro de ExitDive, então o pop-up de saída não vai funcionar.</translation>
    </message>
    <message>
        <source>The sales page head closes a &lt;div&gt; element that it did not open, so the exit pop-up will not work.</source>
        <translation>O cabeçalho da página de vendas fecha um elemento &lt;div&gt; que não abriu, então o pop-up de saída não vai funcionar.</translation>
    </message>
    <message>
        <source>The sales page head gives the page an onbeforeunload of its own, so the exit pop-up will not work.</source>
        <translation>O cabeçalho da página de vendas dá à página um onbeforeunload próprio, então o pop-up de saída não vai funcionar.</translation>
    </message>
    <message>
        <source>The sales page head declares a Content-Security-Policy that forbids inline scripts, so the exit pop-up will not work.</source>
        <translation>O cabeçalho da página de vendas declara uma Content-Security-Policy que proíbe scripts inline, então o pop-up de saída não vai funcionar.</translation>
    </message>
    <message>
        <source>The sales page head declares a Content-Security-Policy that forbids inline styles, so the in-page message box will show without its own look.</source>
        <translation>O cabeçalho da página de vendas declara uma Content-Security-Policy que proíbe estilos inline, então a caixa na página vai aparecer sem o visual próprio dela.</translation>
    </message>
    <message>
        <source>The sales page head has a script that uses %1, so the exit pop-up may not work.</source>
        <extracomment>%1 is the name that the script uses: PreventExitPop, ExitPop or onbeforeunload.</extracomment>
        <translation>O cabeçalho da página de vendas tem um script que usa %1, então o pop-up de saída pode não funcionar.</translation>
    </message>
    <message>
        <source>The sales page body leaves a &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>O corpo da página de vendas deixa um elemento &lt;%1&gt; aberto, então o pop-up de saída não vai funcionar.</translation>
    </message>
    <message>
        <source>The sales page body leaves an &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>O corpo da página de vendas deixa um elemento &lt;%1&gt; aberto, então o pop-up de saída não vai funcionar.</translation>
    </message>
    <message>
        <source>The sales page body leaves a &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>O corpo da página de vendas deixa uma tag &lt;%1&gt; incompleta, então o pop-up de saída não vai funcionar.</translation>
    </message>
    <message>
        <source>The sales page body leaves an &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>O corpo da página de vendas deixa uma tag &lt;%1&gt; incompleta, então o pop-up de saída não vai funcionar.</translation>
    </message>
    <message>
        <source>The sales page body leaves a comment (&lt;!--) open, so the exit pop-up will not work.</source>
        <translation>O corpo da página de vendas deixa um comentário (&lt;!--) aberto, então o pop-up de saída não vai funcionar.</translation>
    </message>
    <message>
        <source>The sales page body leaves its markup unfinished, so the exit pop-up will not work.</source>
        <translation>O corpo da página de vendas deixa sua marcação incompleta, então o pop-up de saída não vai funcionar.</translation>
    </message>
    <message>
        <source>The sales page body leaves a &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>O corpo da página de vendas deixa um elemento &lt;%1&gt; aberto, então a caixa na página não vai funcionar.</translation>
    </message>
    <message>
        <source>The sales page body leaves an &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>O corpo da página de vendas deixa um elemento &lt;%1&gt; aberto, então a caixa na página não vai funcionar.</translation>
    </message>
    <message>
        <source>The sales page body leaves a &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>O corpo da página de vendas deixa uma tag &lt;%1&gt; incompleta, então a caixa na página não vai funcionar.</translation>
    </message>
    <message>
        <source>The sales page body leaves an &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>O corpo da página de vendas deixa uma tag &lt;%1&gt; incompleta, então a caixa na página não vai funcionar.</translation>
    </message>
    <message>
        <source>The sales page body leaves a comment (&lt;!--) open, so the in-page message box will not work.</source>
        <translation>O corpo da página de vendas deixa um comentário (&lt;!--) aberto, então a caixa na página não vai funcionar.</translation>
    </message>
    <message>
        <source>The sales page body leaves its markup unfinished, so the in-page message box will not work.</source>
        <translation>O corpo da página de vendas deixa sua marcação incompleta, então a caixa na página não vai funcionar.</translation>
    </message>
    <message>
        <source>The sales page body holds an element of its own with the id %1, so the exit pop-up will not work.</source>
        <extracomment>%1 is the id of one of the page&apos;s own elements, MainBody or ExitDive.</extracomment>
        <translation>O corpo da página de vendas tem um elemento próprio com o id %1, então o pop-up de saída não vai funcionar.</translation>
    </message>
    <message>
        <source>The sales page body ends the text that the new page travels in, so the exit pop-up will not work.</source>
        <translation>O corpo da página de vendas encerra antes da hora o texto que contém a nova página, então o pop-up de saída não vai funcionar.</translation>
    </message>
    <message>
        <source>The sales page body puts an element of its own into ExitDive, so the exit pop-up will not work.</source>
        <translation>O corpo da página de vendas coloca um elemento próprio dentro de ExitDive, então o pop-up de saída não vai funcionar.</translation>
    </message>
    <message>
        <source>The sales page body closes a &lt;div&gt; element that it did not open, so the exit pop-up will not work.</source>
        <translation>O corpo da página de vendas fecha um elemento &lt;div&gt; que não abriu, então o pop-up de saída não vai funcionar.</translation>
    </message>
    <message>
        <source>The sales page body gives the page an onbeforeunload of its own, so the exit pop-up will not work.</source>
        <translation>O corpo da página de vendas dá à página um onbeforeunload próprio, então o pop-up de saída não vai funcionar.</translation>
    </message>
    <message>
        <source>The sales page body declares a Content-Security-Policy that forbids inline scripts, so the exit pop-up will not work.</source>
        <translation>O corpo da página de vendas declara uma Content-Security-Policy que proíbe scripts inline, então o pop-up de saída não vai funcionar.</translation>
    </message>
    <message>
        <source>The sales page body declares a Content-Security-Policy that forbids inline styles, so the in-page message box will show without its own look.</source>
        <translation>O corpo da página de vendas declara uma Content-Security-Policy que proíbe estilos inline, então a caixa na página vai aparecer sem o visual próprio dela.</translation>
    </message>
    <message>
        <source>The sales page body has a script that uses %1, so the exit pop-up may not work.</source>
        <extracomment>%1 is the name that the script uses: PreventExitPop, ExitPop or onbeforeunload.</extracomment>
        <translation>O corpo da página de vendas tem um script que usa %1, então o pop-up de saída pode não funcionar.</translation>
    </message>
    <message>
        <source>The new page&apos;s title leaves a &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>O título da nova página deixa um elemento &lt;%1&gt; aberto, então o pop-up de saída não vai funcionar.</translation>
    </message>
    <message>
        <source>The new page&apos;s title leaves an &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>O título da nova página deixa um elemento &lt;%1&gt; aberto, então o pop-up de saída não vai funcionar.</translation>
    </message>
    <message>
        <source>The new page&apos;s title leaves a &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>O título da nova página deixa uma tag &lt;%1&gt; incompleta, então o pop-up de saída não vai funcionar.</translation>
    </message>
    <message>
        <source>The new page&apos;s title leaves an &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>O título da nova página deixa uma tag &lt;%1&gt; incompleta, então o pop-up de saída não vai funcionar.</translation>
    </message>
    <message>
        <source>The new page&apos;s title leaves a comment (&lt;!--) open, so the exit pop-up will not work.</source>
        <translation>O título da nova página deixa um comentário (&lt;!--) aberto, então o pop-up de saída não vai funcionar.</translation>
    </message>
    <message>
        <source>The new page&apos;s title leaves its markup unfinished, so the exit pop-up will not work.</source>
        <translation>O título da nova página deixa sua marcação incompleta, então o pop-up de saída não vai funcionar.</translation>
    </message>
    <message>
        <source>The new page&apos;s title leaves a &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>O título da nova página deixa um elemento &lt;%1&gt; aberto, então a caixa na página não vai funcionar.</translation>
    </message>
    <message>
        <source>The new page&apos;s title leaves an &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>O título da nova página deixa um elemento &lt;%1&gt; aberto, então a caixa na página não vai funcionar.</translation>
    </message>
    <message>
        <source>The new page&apos;s title leaves a &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>O título da nova página deixa uma tag &lt;%1&gt; incompleta, então a caixa na página não vai funcionar.</translation>
    </message>
    <message>
        <source>The new page&apos;s title leaves an &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>O título da nova página deixa uma tag &lt;%1&gt; incompleta, então a caixa na página não vai funcionar.</translation>
    </message>
    <message>
        <source>The new page&apos;s title leaves a comment (&lt;!--) open, so the in-page message box will not work.</source>
        <translation>O título da nova página deixa um comentário (&lt;!--) aberto, então a caixa na página não vai funcionar.</translation>
    </message>
    <message>
        <source>The new page&apos;s title leaves its markup unfinished, so the in-page message box will not work.</source>
        <translation>O título da nova página deixa sua marcação incompleta, então a caixa na página não vai funcionar.</translation>
    </message>
    <message>
        <source>The new page&apos;s title holds an element of its own with the id %1, so the exit pop-up will not work.</source>
        <extracomment>%1 is the id of one of the page&apos;s own elements, MainBody or ExitDive.</extracomment>
        <translation>O título da nova página tem um elemento próprio com o id %1, então o pop-up de saída não vai funcionar.</translation>
    </message>
    <message>
        <source>The new page&apos;s title ends the text that the new page travels in, so the exit pop-up will not work.</source>
        <translation>O título da nova página encerra antes da hora o texto que contém a nova página, então o pop-up de saída não vai funcionar.</translation>
    </message>
    <message>
        <source>The new page&apos;s title puts an element of its own into ExitDive, so the exit pop-up will not work.</source>
        <translation>O título da nova página coloca um elemento próprio dentro de ExitDive, então o pop-up de saída não vai funcionar.</translation>
    </message>
    <message>
        <source>The new page&apos;s title closes a &lt;div&gt; element that it did not open, so the exit pop-up will not work.</source>
        <translation>O título da nova página fecha um elemento &lt;div&gt; que não abriu, então o pop-up de saída não vai funcionar.</translation>
    </message>
    <message>
        <source>The new page&apos;s title gives the page an onbeforeunload of its own, so the exit pop-up will not work.</source>
        <translation>O título da nova página dá à página um onbeforeunload próprio, então o pop-up de saída não vai funcionar.</translation>
    </message>
    <message>
        <source>The new page&apos;s title declares a Content-Security-Policy that forbids inline scripts, so the exit pop-up will not work.</source>
        <translation>O título da nova página declara uma Content-Security-Policy que proíbe scripts inline, então o pop-up de saída não vai funcionar.</translation>
    </message>
    <message>
        <source>The new page&apos;s title declares a Content-Security-Policy that forbids inline styles, so the in-page message box will show without its own look.</source>
        <translation>O título da nova página declara uma Content-Security-Policy que proíbe estilos inline, então a caixa na página vai aparecer sem o visual próprio dela.</translation>
    </message>
    <message>
        <source>The new page&apos;s title has a script that uses %1, so the exit pop-up may not work.</source>
        <extracomment>%1 is the name that the script uses: PreventExitPop, ExitPop or onbeforeunload.</extracomment>
        <translation>O título da nova página tem um script que usa %1, então o pop-up de saída pode não funcionar.</translation>
    </message>
    <message>
        <source>The new page&apos;s body leaves a &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>O corpo da nova página deixa um elemento &lt;%1&gt; aberto, então o pop-up de saída não vai funcionar.</translation>
    </message>
    <message>
        <source>The new page&apos;s body leaves an &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>O corpo da nova página deixa um elemento &lt;%1&gt; aberto, então o pop-up de saída não vai funcionar.</translation>
    </message>
    <message>
        <source>The new page&apos;s body leaves a &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>O corpo da nova página deixa uma tag &lt;%1&gt; incompleta, então o pop-up de saída não vai funcionar.</translation>
    </message>
    <message>
        <source>The new page&apos;s body leaves an &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>O corpo da nova página deixa uma tag &lt;%1&gt; incompleta, então o pop-up de saída não vai funcionar.</translation>
    </message>
    <message>
        <source>The new page&apos;s body leaves a comment (&lt;!--) open, so the exit pop-up will not work.</source>
        <translation>O corpo da nova página deixa um comentário (&lt;!--) aberto, então o pop-up de saída não vai funcionar.</translation>
    </message>
    <message>
        <source>The new page&apos;s body leaves its markup unfinished, so the exit pop-up will not work.</source>
        <translation>O corpo da nova página deixa sua marcação incompleta, então o pop-up de saída não vai funcionar.</translation>
    </message>
    <message>
        <source>The new page&apos;s body leaves a &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>O corpo da nova página deixa um elemento &lt;%1&gt; aberto, então a caixa na página não vai funcionar.</translation>
    </message>
    <message>
        <source>The new page&apos;s body leaves an &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>O corpo da nova página deixa um elemento &lt;%1&gt; aberto, então a caixa na página não vai funcionar.</translation>
    </message>
    <message>
        <source>The new page&apos;s body leaves a &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>O corpo da nova página deixa uma tag &lt;%1&gt; incompleta, então a caixa na página não vai funcionar.</translation>
    </message>
    <message>
        <source>The new page&apos;s body leaves an &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>O corpo da nova página deixa uma tag &lt;%1&gt; incompleta, então a caixa na página não vai funcionar.</translation>
    </message>
    <message>
        <source>The new page&apos;s body leaves a comment (&lt;!--) open, so the in-page message box will not work.</source>
        <translation>O corpo da nova página deixa um comentário (&lt;!--) aberto, então a caixa na página não vai funcionar.</translation>
    </message>
    <message>
        <source>The new page&apos;s body leaves its markup unfinished, so the in-page message box will not work.</source>
        <translation>O corpo da nova página deixa sua marcação incompleta, então a caixa na página não vai funcionar.</translation>
    </message>
    <message>
        <source>The new page&apos;s body holds an element of its own with the id %1, so the exit pop-up will not work.</source>
        <extracomment>%1 is the id of one of the page&apos;s own elements, MainBody or ExitDive.</extracomment>
        <translation>O corpo da nova página tem um elemento próprio com o id %1, então o pop-up de saída não vai funcionar.</translation>
    </message>
    <message>
        <source>The new page&apos;s body ends the text that the new page travels in, so the exit pop-up will not work.</source>
        <translation>O corpo da nova página encerra antes da hora o texto que contém a nova página, então o pop-up de saída não vai funcionar.</translation>
    </message>
    <message>
        <source>The new page&apos;s body puts an element of its own into ExitDive, so the exit pop-up will not work.</source>
        <translation>O corpo da nova página coloca um elemento próprio dentro de ExitDive, então o pop-up de saída não vai funcionar.</translation>
    </message>
    <message>
        <source>The new page&apos;s body closes a &lt;div&gt; element that it did not open, so the exit pop-up will not work.</source>
        <translation>O corpo da nova página fecha um elemento &lt;div&gt; que não abriu, então o pop-up de saída não vai funcionar.</translation>
    </message>
    <message>
        <source>The new page&apos;s body gives the page an onbeforeunload of its own, so the exit pop-up will not work.</source>
        <translation>O corpo da nova página dá à página um onbeforeunload próprio, então o pop-up de saída não vai funcionar.</translation>
    </message>
    <message>
        <source>The new page&apos;s body declares a Content-Security-Policy that forbids inline scripts, so the exit pop-up will not work.</source>
        <translation>O corpo da nova página declara uma Content-Security-Policy que proíbe scripts inline, então o pop-up de saída não vai funcionar.</translation>
    </message>
    <message>
        <source>The new page&apos;s body declares a Content-Security-Policy that forbids inline styles, so the in-page message box will show without its own look.</source>
        <translation>O corpo da nova página declara uma Content-Security-Policy que proíbe estilos inline, então a caixa na página vai aparecer sem o visual próprio dela.</translation>
    </message>
    <message>
        <source>The new page&apos;s body has a script that uses %1, so the exit pop-up may not work.</source>
        <extracomment>%1 is the name that the script uses: PreventExitPop, ExitPop or onbeforeunload.</extracomment>
        <translation>O corpo da nova página tem um script que usa %1, então o pop-up de saída pode não funcionar.</translation>
    </message>
    <message>
        <source>Your edit of the finished page leaves a &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Sua edição da página final deixa um elemento &lt;%1&gt; aberto, então o pop-up de saída não vai funcionar.</translation>
    </message>
    <message>
        <source>Your edit of the finished page leaves an &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Sua edição da página final deixa um elemento &lt;%1&gt; aberto, então o pop-up de saída não vai funcionar.</translation>
    </message>
    <message>
        <source>Your edit of the finished page leaves a &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Sua edição da página final deixa uma tag &lt;%1&gt; incompleta, então o pop-up de saída não vai funcionar.</translation>
    </message>
    <message>
        <source>Your edit of the finished page leaves an &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Sua edição da página final deixa uma tag &lt;%1&gt; incompleta, então o pop-up de saída não vai funcionar.</translation>
    </message>
    <message>
        <source>Your edit of the finished page leaves a comment (&lt;!--) open, so the exit pop-up will not work.</source>
        <translation>Sua edição da página final deixa um comentário (&lt;!--) aberto, então o pop-up de saída não vai funcionar.</translation>
    </message>
    <message>
        <source>Your edit of the finished page leaves its markup unfinished, so the exit pop-up will not work.</source>
        <translation>Sua edição da página final deixa sua marcação incompleta, então o pop-up de saída não vai funcionar.</translation>
    </message>
    <message>
        <source>Your edit of the finished page leaves a &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Sua edição da página final deixa um elemento &lt;%1&gt; aberto, então a caixa na página não vai funcionar.</translation>
    </message>
    <message>
        <source>Your edit of the finished page leaves an &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Sua edição da página final deixa um elemento &lt;%1&gt; aberto, então a caixa na página não vai funcionar.</translation>
    </message>
    <message>
        <source>Your edit of the finished page leaves a &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Sua edição da página final deixa uma tag &lt;%1&gt; incompleta, então a caixa na página não vai funcionar.</translation>
    </message>
    <message>
        <source>Your edit of the finished page leaves an &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Sua edição da página final deixa uma tag &lt;%1&gt; incompleta, então a caixa na página não vai funcionar.</translation>
    </message>
    <message>
        <source>Your edit of the finished page leaves a comment (&lt;!--) open, so the in-page message box will not work.</source>
        <translation>Sua edição da página final deixa um comentário (&lt;!--) aberto, então a caixa na página não vai funcionar.</translation>
    </message>
    <message>
        <source>Your edit of the finished page leaves its markup unfinished, so the in-page message box will not work.</source>
        <translation>Sua edição da página final deixa sua marcação incompleta, então a caixa na página não vai funcionar.</translation>
    </message>
    <message>
        <source>Your edit of the finished page holds an element of its own with the id %1, so the exit pop-up will not work.</source>
        <extracomment>%1 is the id of one of the page&apos;s own elements, MainBody or ExitDive.</extracomment>
        <translation>Sua edição da página final tem um elemento próprio com o id %1, então o pop-up de saída não vai funcionar.</translation>
    </message>
    <message>
        <source>Your edit of the finished page ends the text that the new page travels in, so the exit pop-up will not work.</source>
        <translation>Sua edição da página final encerra antes da hora o texto que contém a nova página, então o pop-up de saída não vai funcionar.</translation>
    </message>
    <message>
        <source>Your edit of the finished page puts an element of its own into ExitDive, so the exit pop-up will not work.</source>
        <translation>Sua edição da página final coloca um elemento próprio dentro de ExitDive, então o pop-up de saída não vai funcionar.</translation>
    </message>
    <message>
        <source>Your edit of the finished page closes a &lt;div&gt; element that it did not open, so the exit pop-up will not work.</source>
        <translation>Sua edição da página final fecha um elemento &lt;div&gt; que não abriu, então o pop-up de saída não vai funcionar.</translation>
    </message>
    <message>
        <source>Your edit of the finished page gives the page an onbeforeunload of its own, so the exit pop-up will not work.</source>
        <translation>Sua edição da página final dá à página um onbeforeunload próprio, então o pop-up de saída não vai funcionar.</translation>
    </message>
    <message>
        <source>Your edit of the finished page declares a Content-Security-Policy that forbids inline scripts, so the exit pop-up will not work.</source>
        <translation>Sua edição da página final declara uma Content-Security-Policy que proíbe scripts inline, então o pop-up de saída não vai funcionar.</translation>
    </message>
    <message>
        <source>Your edit of the finished page declares a Content-Security-Policy that forbids inline styles, so the in-page message box will show without its own look.</source>
        <translation>Sua edição da página final declara uma Content-Security-Policy que proíbe estilos inline, então a caixa na página vai aparecer sem o visual próprio dela.</translation>
    </message>
    <message>
        <source>Your edit of the finished page has a script that uses %1, so the exit pop-up may not work.</source>
        <extracomment>%1 is the name that the script uses: PreventExitPop, ExitPop or onbeforeunload.</extracomment>
        <translation>Sua edição da página final tem um script que usa %1, então o pop-up de saída pode não funcionar.</translation>
    </message>
    <message>
        <source>Your edit of the finished page changes the exit pop-up&apos;s own code, so the exit pop-up may not work.</source>
        <translation>Sua edição da página final altera o próprio código do pop-up de saída, então o pop-up de saída pode não funcionar.</translation>
    </message>
    <message>
        <source>The sales page head hides the page&apos;s charset label from browsers, so they may show its characters wrongly.</source>
        <translation>O cabeçalho da página de vendas esconde dos navegadores a indicação de charset da página, então eles podem mostrar os caracteres dela de forma errada.</translation>
    </message>
    <message>
        <source>The page no longer holds the exit pop-up.</source>
        <translation>A página não contém mais o pop-up de saída.</translation>
    </message>
    <message>
        <source>The page is no longer built the way the exit pop-up needs, so it will not work.</source>
        <translation>A página não está mais montada do jeito que o pop-up de saída precisa, então ele não vai funcionar.</translation>
    </message>
    <message>
        <source>The page is too complex to check (elements nested more than %1 deep), so whether the exit pop-up works was not checked.</source>
        <extracomment>%1 is the deepest nesting checked, as 512.</extracomment>
        <translation>A página é complexa demais para ser verificada (elementos aninhados em mais de %1 níveis), então não foi verificado se o pop-up de saída funciona.</translation>
    </message>
    <message>
        <source>The page is too complex to check (more than %1 MiB of memory to read), so whether the exit pop-up works was not checked.</source>
        <extracomment>%1 is the memory the check may take, in MiB, as 20.</extracomment>
        <translation>A página é complexa demais para ser verificada (a leitura exigiria mais de %1 MiB de memória), então não foi verificado se o pop-up de saída funciona.</translation>
    </message>
    <message>
        <source>The page is too complex to check (more than %1 seconds to read), so whether the exit pop-up works was not checked.</source>
        <extracomment>%1 is the time the check may take, in seconds, as 0.4.</extracomment>
        <translation>A página é complexa demais para ser verificada (a leitura levaria mais de %1 segundos), então não foi verificado se o pop-up de saída funciona.</translation>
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
        <translation>Lendo %1...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Open page file</source>
        <translation>Abrir página</translation>
    </message>
</context>
<context>
    <name>SaveTextFile</name>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2. Its former contents are kept in &quot;%3&quot;, hidden</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason, in the user&apos;s language and without its full stop, and %3 the path of the hidden copy of the file&apos;s former contents. No full stop at the end: the error box adds it.</extracomment>
        <translation>Não foi possível gravar o arquivo “%1”. %2. O conteúdo anterior dele está guardado no arquivo oculto “%3”</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason, in the user&apos;s language and without its full stop. No full stop at the end: the error box adds it.</extracomment>
        <translation>Não foi possível gravar o arquivo “%1”. %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. It is a folder, not a regular file</source>
        <extracomment>%1 is the path of what the user chose to save to. No full stop at the end: the error box adds it.</extracomment>
        <translation>Não foi possível criar o arquivo “%1”. É uma pasta, não um arquivo comum</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. It is a named pipe, not a regular file</source>
        <extracomment>%1 is the path of what the user chose to save to. No full stop at the end: the error box adds it.</extracomment>
        <translation>Não foi possível criar o arquivo “%1”. É um pipe nomeado, não um arquivo comum</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. It is a device, not a regular file</source>
        <extracomment>%1 is the path of what the user chose to save to. No full stop at the end: the error box adds it.</extracomment>
        <translation>Não foi possível criar o arquivo “%1”. É um dispositivo, não um arquivo comum</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. It is a socket, not a regular file</source>
        <extracomment>%1 is the path of what the user chose to save to. No full stop at the end: the error box adds it.</extracomment>
        <translation>Não foi possível criar o arquivo “%1”. É um socket, não um arquivo comum</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. It is not a regular file</source>
        <extracomment>%1 is the path of what the user chose to save to. No full stop at the end: the error box adds it.</extracomment>
        <translation>Não foi possível criar o arquivo “%1”. Não é um arquivo comum</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason, in the user&apos;s language and without its full stop. No full stop at the end: the error box adds it.</extracomment>
        <translation>Não foi possível criar o arquivo “%1”. %2</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Sobre o Valedix</translation>
    </message>
    <message>
        <source>Brought to you by:</source>
        <translation>Um produto de:</translation>
    </message>
    <message>
        <source>All rights reserved.</source>
        <translation>Todos os direitos reservados.</translation>
    </message>
    <message>
        <source>Copyright © 2026</source>
        <translation>Copyright © 2026</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Versão 1.0</translation>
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
        <translation>Opções da caixa na página</translation>
    </message>
    <message>
        <source>How &amp;often:</source>
        <translation>&amp;Frequência:</translation>
    </message>
    <message>
        <source>Every page view</source>
        <translation>A cada visualização de página</translation>
    </message>
    <message>
        <source>Once per visit</source>
        <translation>Uma vez por visita</translation>
    </message>
    <message>
        <source>Once every few days</source>
        <translation>Uma vez a cada X dias</translation>
    </message>
    <message>
        <source>&amp;Days between:</source>
        <translation>&amp;Intervalo:</translation>
    </message>
    <message>
        <source> days</source>
        <translation> dias</translation>
    </message>
    <message>
        <source>&amp;Top edge:</source>
        <translation>Borda &amp;superior:</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>&amp;Grace period:</source>
        <translation>&amp;Tolerância:</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>&amp;Delay:</source>
        <translation>&amp;Atraso:</translation>
    </message>
    <message>
        <source>Touch screens: a quick &amp;flick back up toward the top</source>
        <translation>Telas de toque: &amp;deslizar rápido de volta para cima</translation>
    </message>
    <message>
        <source>Touch screens: the first &amp;Back shows the box instead of leaving</source>
        <translation>Telas de toque: o primeiro &amp;Voltar mostra a caixa em vez de sair</translation>
    </message>
    <message>
        <source>Button &amp;caption:</source>
        <translation>&amp;Rótulo do botão:</translation>
    </message>
    <message>
        <source>Button &amp;link:</source>
        <translation>&amp;Link do botão:</translation>
    </message>
    <message>
        <source>none: the button closes the box</source>
        <translation>nenhum: o botão fecha a caixa</translation>
    </message>
    <message>
        <source>Tell the page&apos;s own analytics (&amp;events valedix:shown and valedix:closed)</source>
        <translation>Avisar a ferramenta de analytics da página (&amp;eventos valedix:shown e valedix:closed)</translation>
    </message>
    <message>
        <source>none: in the page&apos;s language (OK, Aceptar, ОК, 确定…)</source>
        <translation>nenhum: no idioma da página (OK, Aceptar, ОК, 确定…)</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Valedix Pro upgrade offer</source>
        <translation>Oferta de upgrade para o Valedix Pro</translation>
    </message>
    <message>
        <source>Enter the text here that you wish to show in the initial popup box. This is text only so there is no formatting except line brakes</source>
        <translation>Digite aqui o texto que você quer mostrar no pop-up inicial. É só texto, então não há formatação além das quebras de linha.</translation>
    </message>
    <message>
        <source>Pop-up message</source>
        <translation>Mensagem do pop-up</translation>
    </message>
    <message>
        <source>Also show this message inside the page when a visitor is about to leave</source>
        <translation>Mostrar esta mensagem também na página quando o visitante estiver saindo</translation>
    </message>
    <message>
        <source>In-page box options...</source>
        <translation>Opções da caixa...</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Voltar</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instruções</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Suporte</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Upgrade</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
</context>
<context>
    <name>TStep2</name>
    <message>
        <source>Copy and paste the title of your main HTML sales page from between the &lt;title&gt; and &lt;/title&gt; tags here:</source>
        <translation>Cole aqui o título da sua página de vendas, o texto entre as tags &lt;title&gt; e &lt;/title&gt;:</translation>
    </message>
    <message>
        <source>Sales page title</source>
        <translation>Título da página de vendas</translation>
    </message>
    <message>
        <source>Fills the sales page title, head and body from a saved HTML page</source>
        <translation>Preenche o título, o cabeçalho e o corpo da página de vendas a partir de uma página HTML salva</translation>
    </message>
    <message>
        <source>Open page file...</source>
        <translation>Abrir página...</translation>
    </message>
    <message>
        <source>Optional: paste everything before the body of your sales page here, from &lt;!DOCTYPE&gt; to the &lt;body&gt; tag, so that the page keeps its styles and settings:</source>
        <translation>Opcional: cole aqui tudo o que vem antes do corpo da sua página de vendas, do &lt;!DOCTYPE&gt; até a tag &lt;body&gt;, para que a página mantenha seus estilos e configurações:</translation>
    </message>
    <message>
        <source>Sales page head</source>
        <translation>Cabeçalho da página de vendas</translation>
    </message>
</context>
<context>
    <name>TStep3</name>
    <message>
        <source>Copy and paste everything from between the &lt;body&gt; and &lt;/body&gt; tags of your main sales page. This can be any HTML you want just as you would with any other web page.</source>
        <translation>Copie e cole tudo o que fica entre as tags &lt;body&gt; e &lt;/body&gt; da sua página de vendas. Pode ser qualquer HTML, como em qualquer outra página web.</translation>
    </message>
    <message>
        <source>Sales page body</source>
        <translation>Corpo da página de vendas</translation>
    </message>
    <message>
        <source>Clear text box</source>
        <translation>Limpar campo</translation>
    </message>
    <message>
        <source>Paste from Clipboard</source>
        <translation>Colar</translation>
    </message>
</context>
<context>
    <name>TStep4</name>
    <message>
        <source>Please select one of the options below:</source>
        <translation>Selecione uma das opções abaixo:</translation>
    </message>
    <message>
        <source>Place your new HTML page title here:</source>
        <translation>Título da nova página:</translation>
    </message>
    <message>
        <source>Place your new HTML page body here:</source>
        <translation>Corpo da nova página:</translation>
    </message>
    <message>
        <source>Same page behind the pop-up</source>
        <translation>Mesma página por trás do pop-up</translation>
    </message>
    <message>
        <source>Select this option if you wish your same html page to remain behind the popup</source>
        <translation>Manter a mesma página por trás do pop-up</translation>
    </message>
    <message>
        <source>Select this if you wish to have new HTML load on the page behind your exit popup</source>
        <translation>Carregar uma nova página por trás do pop-up de saída</translation>
    </message>
    <message>
        <source>New page title</source>
        <translation>Título da nova página</translation>
    </message>
    <message>
        <source>New page body</source>
        <translation>Corpo da nova página</translation>
    </message>
    <message>
        <source>Fills the new page title and body from a saved HTML page</source>
        <translation>Preenche o título e o corpo da nova página a partir de uma página HTML salva</translation>
    </message>
    <message>
        <source>Open page file...</source>
        <translation>Abrir página...</translation>
    </message>
</context>
<context>
    <name>TStep5</name>
    <message>
        <source>Use the &quot;Copy to Clipboard&quot; button to copy all code and then paste it into your favorite HTML editor. You can also use the &quot;Save to HTML File...&quot; button to simply save the entire page which you can then upload to your server.</source>
        <translation>Use o botão “Copiar tudo” para copiar todo o código e depois cole-o no seu editor HTML favorito. Você também pode usar o botão “Salvar como HTM...” para simplesmente salvar a página inteira e depois fazer o upload dela para o seu servidor.</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copiar tudo</translation>
    </message>
    <message>
        <source>Finished page</source>
        <translation>Página final</translation>
    </message>
    <message>
        <source>Save to HTM file...</source>
        <translation>Salvar como HTM...</translation>
    </message>
    <message>
        <source>Shows the finished page in the web browser</source>
        <translation>Mostra a página final no navegador</translation>
    </message>
    <message>
        <source>Preview in Browser</source>
        <translation>Visualizar no navegador</translation>
    </message>
</context>
<context>
    <name>valedix::TInPageOptionsDialog</name>
    <message>
        <source>The link must be a web address that starts with http:// or https:// and has no spaces, such as https://www.example.com/offer.html. Leave it empty for a button that only closes the box.</source>
        <translation>O link deve ser um endereço web que comece com http:// ou https:// e não tenha espaços, por exemplo https://www.example.com/offer.html. Deixe-o vazio para um botão que apenas fecha a caixa.</translation>
    </message>
</context>
<context>
    <name>valedix::TMainForm</name>
    <message>
        <source>HTML documents (*.htm *.html)</source>
        <translation>Documentos HTML (*.htm *.html)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>the pop-up message</source>
        <translation>a mensagem do pop-up</translation>
    </message>
    <message>
        <source>the in-page box&apos;s options</source>
        <translation>as opções da caixa na página</translation>
    </message>
    <message>
        <source>the sales page body</source>
        <translation>o corpo da página de vendas</translation>
    </message>
    <message>
        <source>the page behind the pop-up</source>
        <translation>a página por trás do pop-up</translation>
    </message>
    <message>
        <source>&amp;Produce &gt;</source>
        <translation>&amp;Gerar &gt;</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Avançar &gt;</translation>
    </message>
    <message>
        <source>Step %1.</source>
        <extracomment>The caption on the tab of a step of the wizard; %1 is its number, 1 to 5.</extracomment>
        <translation>Etapa %1.</translation>
    </message>
    <message>
        <source>The title has characters that Western European (Windows-1252) lacks, so the whole page is saved as UTF-8.</source>
        <translation>O título tem caracteres que não existem na codificação Europeu Ocidental (Windows-1252), então a página inteira é salva em UTF-8.</translation>
    </message>
    <message>
        <source>The file is saved in Western European (Windows-1252), as the page says; the copy on the clipboard says UTF-8, as editors save what is pasted into them.</source>
        <translation>O arquivo é salvo em Europeu Ocidental (Windows-1252), como a página indica; a cópia na área de transferência indica UTF-8, porque os editores salvam assim o que é colado neles.</translation>
    </message>
    <message>
        <source>Open page file</source>
        <translation>Abrir página</translation>
    </message>
    <message>
        <source>This page was made with Valedix: its message, its sales page and the new page behind the pop-up are back in their boxes.</source>
        <translation>Esta página foi feita com o Valedix: a mensagem, a página de vendas e a nova página por trás do pop-up estão de volta nos seus campos.</translation>
    </message>
    <message>
        <source>This page was made with Valedix: its message, its sales page (the same page behind the pop-up) are back in their boxes.</source>
        <translation>Esta página foi feita com o Valedix: a mensagem e a página de vendas (a mesma página por trás do pop-up) estão de volta nos seus campos.</translation>
    </message>
    <message>
        <source>It was changed by hand, and %1 could not be read back.</source>
        <extracomment>%1 lists what was lost, such as &quot;the pop-up message and the sales page body&quot;.</extracomment>
        <translation>A página foi editada à mão e não foi possível recuperar %1.</translation>
    </message>
    <message>
        <source>You edited the finished page, and the boxes have changed since it was made. Make it again from the boxes, replacing your edits?</source>
        <translation>Você editou a página final, e os campos mudaram desde que ela foi gerada. Gerá-la de novo a partir dos campos, substituindo suas edições?</translation>
    </message>
    <message>
        <source>&amp;Replace my edits</source>
        <translation>&amp;Substituir minhas edições</translation>
    </message>
    <message>
        <source>&amp;Keep my edits</source>
        <translation>&amp;Manter minhas edições</translation>
    </message>
    <message>
        <source>Start afresh</source>
        <translation>Começar do zero</translation>
    </message>
    <message>
        <source>Your work from last time is back in the boxes. Clear them all and start with an empty page.</source>
        <translation>Seu trabalho da última vez está de volta nos campos. Limpa todos os campos e recomeça com uma página vazia.</translation>
    </message>
    <message>
        <source>Cannot keep your work in &quot;%1&quot;.</source>
        <translation>Não foi possível guardar seu trabalho em “%1”.</translation>
    </message>
    <message>
        <source>Clear every box and start again at step 1?</source>
        <translation>Limpar todos os campos e recomeçar na etapa 1?</translation>
    </message>
</context>
</TS>
