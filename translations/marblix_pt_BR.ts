<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="pl_PL">
<context>
    <name>Board</name>
    <message>
        <source>puste pole</source>
        <translation>casa vazia</translation>
    </message>
    <message>
        <source>czerwona kulka</source>
        <translation>bola vermelha</translation>
    </message>
    <message>
        <source>zielona kulka</source>
        <translation>bola verde</translation>
    </message>
    <message>
        <source>niebieska kulka</source>
        <translation>bola azul</translation>
    </message>
    <message>
        <source>żółta kulka</source>
        <translation>bola amarela</translation>
    </message>
    <message>
        <source>fioletowa kulka</source>
        <translation>bola roxa</translation>
    </message>
    <message>
        <source>turkusowa kulka</source>
        <translation>bola turquesa</translation>
    </message>
    <message>
        <source>biała kulka</source>
        <translation>bola branca</translation>
    </message>
    <message>
        <source>czarna kulka</source>
        <translation>bola preta</translation>
    </message>
    <message>
        <source>Plansza %1 × %2</source>
        <translation>Tabuleiro %1 × %2</translation>
    </message>
    <message>
        <source>kolumna %1</source>
        <translation>coluna %1</translation>
    </message>
    <message>
        <source>wiersz %1</source>
        <translation>linha %1</translation>
    </message>
    <message>
        <source>wiersz %1, kolumna %2, %3</source>
        <translation>linha %1, coluna %2, %3</translation>
    </message>
    <message>
        <source>, zaznaczona</source>
        <translation>, escolhida</translation>
    </message>
</context>
<context>
    <name>BonusHelp</name>
    <message>
        <source>W grze treningowej nie ma losowania: kliknięcie tylko zabiera 3 pkt bomby. Linia, która dałaby ten bonus, dodaje punkt bomby.</source>
        <translation>No treino não há sorteio: um clique só tira 3 pontos de bomba. Uma linha que daria este bônus acrescenta um ponto de bomba.</translation>
    </message>
    <message>
        <source>Kliknij, aby losować (3 pkt bomby, jeśli je masz): dobry albo zły los. Zdobywasz go za 6 kulek w jednym ruchu albo za 15 do 18; zdobyty ponownie dodaje &quot;?&quot; i punkt bomby.</source>
        <translation>Clique para sortear (3 pontos de bomba, se você tiver): sorte ou azar. Você ganha com 6 bolas em uma jogada, ou com 15 a 18; ganho de novo, acrescenta um &quot;?&quot; e um ponto de bomba.</translation>
    </message>
    <message>
        <source>Kliknij, aby uzbroić bombę (1 pkt), potem pole na planszy, aby strzelić; drugie kliknięcie bomby otwiera sklep bonusów. Punkty bomby dostajesz, gdy linia da Ci bonus losowy, który już masz; Super Bonus daje 9.</source>
        <translation>Clique para armar a bomba (1 ponto) e depois em uma casa do tabuleiro para atirar; um segundo clique na bomba abre a loja de bônus. Você ganha pontos de bomba quando uma linha lhe dá um bônus Aleatório que você já tem; o Super Bonus dá 9.</translation>
    </message>
    <message>
        <source>Kliknij, a kulki z podglądu zostaną wylosowane od nowa. Zdobywasz go za 7 kulek w jednym ruchu albo za 15 do 18.</source>
        <translation>Clique, e as bolas da prévia são sorteadas de novo. Você ganha com 7 bolas em uma jogada, ou com 15 a 18.</translation>
    </message>
    <message>
        <source>Kliknij, a po dwóch następnych ruchach nie spadną nowe kulki. Zdobywasz go za 8 kulek w jednym ruchu albo za 16 do 18.</source>
        <translation>Clique, e depois das suas duas próximas jogadas não caem bolas novas. Você ganha com 8 bolas em uma jogada, ou com 16 a 18.</translation>
    </message>
    <message>
        <source>Kliknij, aby cofnąć ostatni ruch. Zdobywasz go za 9 kulek w jednym ruchu albo za 16 do 18.</source>
        <translation>Clique para desfazer a última jogada. Você ganha com 9 bolas em uma jogada, ou com 16 a 18.</translation>
    </message>
    <message>
        <source>Kliknij, aby usunąć z planszy wszystkie kulki koloru pokazanego obok. Zdobywasz go za 10 kulek w jednym ruchu albo za 16 do 18.</source>
        <translation>Clique para remover do tabuleiro todas as bolas da cor mostrada ao lado. Você ganha com 10 bolas em uma jogada, ou com 16 a 18.</translation>
    </message>
    <message>
        <source>Kliknij, a potem kulkę na planszy, aby ją skasować; liczba obok mówi, ile razy jeszcze. Trzy kasowania zdobywasz za 11 kulek w jednym ruchu albo za 17 lub 18.</source>
        <translation>Clique e depois em uma bola do tabuleiro para apagá-la; o número ao lado diz quantas vezes ainda. Você ganha três apagamentos com 11 bolas em uma jogada, ou com 17 ou 18.</translation>
    </message>
    <message>
        <source>Działa sam od chwili zdobycia: przez 3:00 punkty liczą się razy 3; obok widać, ile czasu zostało. Zdobywasz go za 12 kulek w jednym ruchu albo za 18.</source>
        <translation>Funciona sozinho desde que você o ganha: por 3:00 os pontos valem o triplo; ao lado aparece o tempo restante. Você ganha com 12 bolas em uma jogada, ou com 18.</translation>
    </message>
    <message>
        <source>Działa sam od chwili zdobycia: przez 0:30 znikają już linie z 4 kulek; obok widać, ile czasu zostało. Zdobywasz go za dokładnie 13 kulek w jednym ruchu.</source>
        <translation>Funciona sozinho desde que você o ganha: por 0:30 já somem linhas de 4 bolas; ao lado aparece o tempo restante. Você ganha com exatamente 13 bolas em uma jogada.</translation>
    </message>
    <message>
        <source>Działa sam od chwili zdobycia: przez 3:00 spadają czarne kulki, które pasują do każdego koloru. Zdobywasz go za 14 do 18 kulek w jednym ruchu.</source>
        <translation>Funciona sozinho desde que você o ganha: por 3:00 caem bolas pretas, que combinam com qualquer cor. Você ganha com 14 a 18 bolas em uma jogada.</translation>
    </message>
    <message>
        <source>Kliknij, aby dostać wszystkie bonusy naraz. Zdobywasz go za 19 lub więcej kulek w jednym ruchu.</source>
        <translation>Clique para ganhar todos os bônus de uma vez. Você ganha com 19 bolas ou mais em uma jogada.</translation>
    </message>
</context>
<context>
    <name>BonusShop</name>
    <message>
        <source>Inne Kolory</source>
        <translation>Outras cores</translation>
    </message>
    <message>
        <source>Dwa Ruchy</source>
        <translation>Duas jogadas</translation>
    </message>
    <message>
        <source>Cofnij Ruch</source>
        <translation>Desfazer jogada</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Skasuj</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>x3</source>
        <translation>x3</translation>
    </message>
    <message>
        <source>OOOO</source>
        <translation>OOOO</translation>
    </message>
    <message>
        <source>Czarna</source>
        <translation>Preta</translation>
    </message>
    <message>
        <source>Sklep otwarty: kliknij zapalony bonus, aby go kupić, albo pole na planszy, aby strzelić. Kolejne kliknięcie bomby losuje kolor od nowa.</source>
        <translation>Loja aberta: clique em um bônus aceso para comprá-lo ou em uma casa do tabuleiro para atirar. Outro clique na bomba sorteia a cor de novo.</translation>
    </message>
    <message>
        <source>Bomba uzbrojona: kliknij pole na planszy, aby strzelić, albo bombę jeszcze raz, aby otworzyć sklep bonusów.</source>
        <translation>Bomba armada: clique em uma casa do tabuleiro para atirar ou mais uma vez na bomba para abrir a loja de bônus.</translation>
    </message>
    <message>
        <source>Gdy bomba jest uzbrojona, losować nie można.</source>
        <translation>Com a bomba armada não é possível sortear.</translation>
    </message>
    <message>
        <source>Sklep: ten bonus już masz, więc go nie kupisz.</source>
        <translation>Loja: você já tem este bônus, então não pode comprá-lo.</translation>
    </message>
    <message numerus="yes">
        <source>Sklep: kliknij, aby kupić %1 za %n pkt bomby (masz %2).</source>
        <translation>
            <numerusform>Loja: clique para comprar %1 por %n ponto de bomba (você tem %2).</numerusform>
            <numerusform>Loja: clique para comprar %1 por %n pontos de bomba (você tem %2).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sklep: %1 kosztuje %n pkt bomby, a masz %2.</source>
        <translation>
            <numerusform>Loja: %1 custa %n ponto de bomba, e você tem %2.</numerusform>
            <numerusform>Loja: %1 custa %n pontos de bomba, e você tem %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EndGame</name>
    <message>
        <source>Zakończyć tę grę i zacząć nową?</source>
        <translation>Terminar este jogo e começar um novo?</translation>
    </message>
    <message>
        <source>Punkty i bonusy tej gry przepadną.</source>
        <translation>Os pontos e os bônus deste jogo serão perdidos.</translation>
    </message>
    <message>
        <source>Nowa gra</source>
        <translation>Novo jogo</translation>
    </message>
    <message>
        <source>Graj dalej</source>
        <translation>Continuar jogando</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Black End</source>
        <translation>Black End</translation>
    </message>
    <message>
        <source>END ALL BONUS</source>
        <translation>END ALL BONUS</translation>
    </message>
    <message>
        <source>Inne Kolory</source>
        <translation>Outras cores</translation>
    </message>
    <message>
        <source>Dwa Ruchy</source>
        <translation>Duas jogadas</translation>
    </message>
    <message>
        <source>Cofnij Ruch</source>
        <translation>Desfazer jogada</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Skasuj x0</source>
        <translation>Apagar x0</translation>
    </message>
    <message>
        <source>Czarna</source>
        <translation>Preta</translation>
    </message>
    <message>
        <source>Super Bonus !!!</source>
        <translation>Super Bonus !!!</translation>
    </message>
    <message>
        <source>RESTART</source>
        <translation>RESTART</translation>
    </message>
    <message>
        <source>Jeszcze jedno losowanie, z najlepszymi szansami</source>
        <translation>Mais um sorteio, com as melhores chances</translation>
    </message>
    <message>
        <source>Bonus: zmień nadchodzące kolory</source>
        <translation>Bônus: trocar as próximas cores</translation>
    </message>
    <message>
        <source>Bonus: dwa ruchy bez nowych kulek</source>
        <translation>Bônus: duas jogadas sem bolas novas</translation>
    </message>
    <message>
        <source>Bonus: cofnij ostatni ruch</source>
        <translation>Bônus: desfazer a última jogada</translation>
    </message>
    <message>
        <source>Bonus: usuń kulki jednego koloru</source>
        <translation>Bônus: remover as bolas de uma cor</translation>
    </message>
    <message>
        <source>Trzy kasowania dowolnej kulki</source>
        <translation>Três apagamentos de qualquer bola</translation>
    </message>
    <message>
        <source>Punkty razy 3 przez 3:00</source>
        <translation>Pontos vezes 3 por 3:00</translation>
    </message>
    <message>
        <source>4 kulki wystarczą przez 0:30</source>
        <translation>4 bolas bastam por 0:30</translation>
    </message>
    <message>
        <source>Czarne kulki jeszcze przez 3:00</source>
        <translation>Bolas pretas por mais 3:00</translation>
    </message>
    <message>
        <source>Wszystkie bonusy przepadły</source>
        <translation>Todos os bônus se foram</translation>
    </message>
    <message>
        <source>Trzy nowe kulki na planszy</source>
        <translation>Três bolas novas no tabuleiro</translation>
    </message>
    <message>
        <source>Koniec gry za 3:00</source>
        <translation>O jogo termina em 3:00</translation>
    </message>
    <message>
        <source>Wynik podwojony</source>
        <translation>Pontuação dobrada</translation>
    </message>
    <message>
        <source>Wynik o połowę mniejszy</source>
        <translation>Pontuação pela metade</translation>
    </message>
    <message>
        <source>Wynik wyzerowany</source>
        <translation>Pontuação zerada</translation>
    </message>
    <message>
        <source>Punkty dla Ciebie</source>
        <translation>Pontos para você</translation>
    </message>
    <message>
        <source>Punkty stracone</source>
        <translation>Pontos perdidos</translation>
    </message>
    <message>
        <source>Lista Online niedostępna</source>
        <translation>Lista Online indisponível</translation>
    </message>
    <message>
        <source>Koniec czasu!</source>
        <translation>O tempo acabou!</translation>
    </message>
    <message>
        <source>Koniec gry</source>
        <translation>Fim de jogo</translation>
    </message>
    <message>
        <source>Wynik: %1</source>
        <translation>Pontuação: %1</translation>
    </message>
    <message>
        <source>Nowy rekord!</source>
        <translation>Novo recorde!</translation>
    </message>
    <message>
        <source>%1. miejsce w tabeli</source>
        <translation>%1º lugar na tabela</translation>
    </message>
</context>
<context>
    <name>KeyHelpPanel</name>
    <message>
        <source>Klawisze</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Klawisze: strzałki – ramka na planszy, Spacja/Enter – kliknięcie, Esc – ukryj ramkę, Ctrl+N – nowa gra, Ctrl+Q – zamknij, F11 – pełny ekran, F – FPS</source>
        <translation>Teclas: setas – moldura no tabuleiro, Espaço/Enter – clique, Esc – esconder a moldura, Ctrl+N – novo jogo, Ctrl+Q – sair, F11 – tela cheia, F – FPS</translation>
    </message>
    <message>
        <source>, F1 lub przycisk ? – zasady gry</source>
        <translation>, F1 ou o botão ? – regras do jogo</translation>
    </message>
    <message>
        <source>ramka na planszy</source>
        <translation>moldura no tabuleiro</translation>
    </message>
    <message>
        <source>Spacja</source>
        <translation>Espaço</translation>
    </message>
    <message>
        <source>kliknięcie</source>
        <translation>clique</translation>
    </message>
    <message>
        <source>ukryj ramkę</source>
        <translation>esconder a moldura</translation>
    </message>
    <message>
        <source>zasady gry</source>
        <translation>regras do jogo</translation>
    </message>
    <message>
        <source>nowa gra</source>
        <translation>novo jogo</translation>
    </message>
    <message>
        <source>zamknij</source>
        <translation>sair</translation>
    </message>
    <message>
        <source>pełny ekran</source>
        <translation>tela cheia</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Gratulacje!</source>
        <translation>Parabéns!</translation>
    </message>
    <message>
        <source>Czas</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Liczba osób Online: </source>
        <translation>Jogadores online: </translation>
    </message>
    <message>
        <source>Błąd podczas wysyłania wyniku - spróbuj ponownie później</source>
        <translation>Erro ao enviar as pontuações - tente de novo mais tarde</translation>
    </message>
    <message>
        <source>Błąd</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Wyniki Wysłane - Chcesz zobaczyć Top Liste?</source>
        <translation>Pontuações enviadas - quer ver a Top List?</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>Aby wysłać Swoje wyniki musisz wpisać się na pierwszym miejscu w swojej grze</source>
        <translation>Para enviar suas pontuações, você precisa estar em primeiro lugar no seu próprio jogo</translation>
    </message>
    <message>
        <source>Naciśnij &gt;OK&lt; jeżeli chcesz skasować wszystkie wyniki w grze!!!</source>
        <translation>Pressione &gt;OK&lt; se quiser apagar todas as pontuações do jogo!!!</translation>
    </message>
    <message>
        <source>Naciśnij &gt;OK&lt; jeżeli chcesz skasować wyniki w grze o liczbie kulek: </source>
        <translation>Pressione &gt;OK&lt; se quiser apagar as pontuações do jogo com este número de cores de bolas: </translation>
    </message>
</context>
<context>
    <name>PhotoPicker</name>
    <message>
        <source>Zdjęcia PNG i JPEG</source>
        <translation>Imagens PNG e JPEG</translation>
    </message>
</context>
<context>
    <name>PlayerSession</name>
    <message>
        <source>Nie udało się zapisać ustawień gry w pliku:
%1

Gra działa dalej, ale zmiany nie zostaną zapamiętane.</source>
        <translation>Não foi possível salvar as configurações do jogo no arquivo:
%1

O jogo continua, mas as alterações não serão lembradas.</translation>
    </message>
    <message>
        <source>Nie udało się zapisać zdjęcia gracza:
%1

Gra działa dalej, ale zdjęcia nie zostaną zapamiętane.</source>
        <translation>Não foi possível salvar a foto do jogador:
%1

O jogo continua, mas as fotos não serão lembradas.</translation>
    </message>
    <message>
        <source>Nie udało się odczytać zdjęcia:
%1

Gra pokazuje domyślny portret; plik zostaje bez zmian.</source>
        <translation>Não foi possível ler a foto:
%1

O jogo mostra o retrato padrão; o arquivo fica como está.</translation>
    </message>
    <message>
        <source>Nie udało się utworzyć folderu danych gry:
%1

Gra działa dalej, ale zdjęcia graczy nie zostaną zapamiętane.</source>
        <translation>Não foi possível criar a pasta de dados do jogo:
%1

O jogo continua, mas as fotos dos jogadores não serão lembradas.</translation>
    </message>
    <message>
        <source>Nie udało się zapisać gry w pliku:
%1

Jeśli gra zamknie się teraz, rozgrywka i zmiany ustawień zostaną utracone. Zwolnij plik (na przykład zwolnij miejsce na dysku lub przywróć prawo zapisu) i spróbuj ponownie, albo wróć do gry: zostaje ona w pamięci.</source>
        <translation>Não foi possível salvar o jogo no arquivo:
%1

Se o jogo fechar agora, a partida em andamento e as configurações alteradas serão perdidas. Libere o arquivo (por exemplo, libere espaço em disco ou restaure a permissão de escrita) e tente de novo, ou volte ao jogo: ele continua na memória.</translation>
    </message>
    <message>
        <source>Błąd</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Spróbuj ponownie</source>
        <translation>Tentar de novo</translation>
    </message>
    <message>
        <source>Wróć do gry</source>
        <translation>Voltar ao jogo</translation>
    </message>
    <message>
        <source>Zamknij bez zapisu</source>
        <translation>Fechar sem salvar</translation>
    </message>
    <message>
        <source>Poprzednie uruchomienie gry nie doszło do końca.

Gra ma teraz wbudowany wygląd i kulki. Twój wybór skórki i kulek pozostaje zapisany: wybierz je ponownie w ustawieniach, gdy zechcesz.</source>
        <translation>A última inicialização do jogo não chegou ao fim.

O jogo agora tem a aparência e as bolas embutidas. Sua escolha de skin e de bolas continua salva: escolha-as de novo nas configurações quando quiser.</translation>
    </message>
    <message>
        <source>Obejrzyj tę grę w przeglądarce</source>
        <translation>Assistir a esta partida no navegador</translation>
    </message>
    <message>
        <source>Otwiera w przeglądarce powtórkę tego wyniku, sprawdzoną przez serwer wyników.</source>
        <translation>Abre no seu navegador o replay deste resultado, como o servidor de pontuações o verificou.</translation>
    </message>
</context>
<context>
    <name>Players</name>
    <message>
        <source>Gość</source>
        <translation>Convidado</translation>
    </message>
    <message>
        <source>Gracz%1</source>
        <translation>Jogador%1</translation>
    </message>
</context>
<context>
    <name>SingleGame</name>
    <message>
        <source>Nie udało się założyć blokady gier zapisanych w folderze:
%1
(%2)

Gra działa, ale drugie uruchomienie gry nie zostanie zauważone.</source>
        <translation>Não foi possível bloquear os jogos salvos na pasta:
%1
(%2)

O jogo funciona, mas uma segunda inicialização do jogo não será notada.</translation>
    </message>
    <message>
        <source>Gry zapisane w folderze:
%1
są zajęte przez grę, która nie odpowiada na tym komputerze (może działa na innym komputerze).

Gra działa mimo to; gra zamknięta jako ostatnia zapisze swoją rozgrywkę.</source>
        <translation>Os jogos salvos na pasta:
%1
estão ocupados por um jogo que não responde neste computador (talvez esteja rodando em outro computador).

O jogo funciona mesmo assim; o jogo fechado por último guarda sua partida.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Gram od nowa !</source>
        <translation>Começar de novo!</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>Teraz Ty zagraj</source>
        <translation>Agora é sua vez</translation>
    </message>
    <message>
        <source>Zmień Gracza</source>
        <translation>Trocar de jogador</translation>
    </message>
    <message>
        <source>Schowaj się bo idzie szef !</source>
        <translation>Esconda-se, o chefe está vindo!</translation>
    </message>
    <message>
        <source>Schowaj</source>
        <translation>Esconder</translation>
    </message>
    <message>
        <source>Obraz na całym ekranie</source>
        <translation>Tela cheia</translation>
    </message>
    <message>
        <source>Wyłącz gre :-(</source>
        <translation>Sair do jogo :-(</translation>
    </message>
    <message>
        <source>Zasady gry (F1)</source>
        <translation>Regras do jogo (F1)</translation>
    </message>
    <message>
        <source>Zmień ustawienia gry</source>
        <translation>Alterar as configurações do jogo</translation>
    </message>
    <message>
        <source>Ustawienia</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Zmień nadchodzące kolory!</source>
        <translation>Troque as próximas cores!</translation>
    </message>
    <message>
        <source>Wykonaj dwa ruchy!</source>
        <translation>Faça duas jogadas!</translation>
    </message>
    <message>
        <source>Cofnij ostatni ruch</source>
        <translation>Desfaça a última jogada</translation>
    </message>
    <message>
        <source>Usuń wszystkie kulki <byte value="xd"/>
o podanym kolorze z planszy!</source>
        <translation>Remova todas as bolas </translation>
    </message>
    <message>
        <source>Skasuj jedną dowolną kulkę</source>
        <translation>Apague uma bola qualquer</translation>
    </message>
    <message>
        <source>Wszystkie zdobywane punkty mnożone przez 3!</source>
        <translation>Todos os pontos ganhos são multiplicados por 3!</translation>
    </message>
    <message>
        <source>4 kulki wystarczą do zniknięcia</source>
        <translation>4 bolas bastam para sumir</translation>
    </message>
    <message>
        <source>Kulka &quot;czarna&quot; zastępuje<byte value="xd"/>
dowolną kulkę</source>
        <translation>A bola &quot;preta&quot; substitui</translation>
    </message>
    <message>
        <source>Punkty: %1</source>
        <translation>Pontos: %1</translation>
    </message>
    <message>
        <source>Następna kulka %1: %2</source>
        <translation>Próxima bola %1: %2</translation>
    </message>
    <message>
        <source>Bonus losowy: %1</source>
        <translation>Bônus Aleatório: %1</translation>
    </message>
    <message>
        <source>Bomba, punkty bomby: %1</source>
        <translation>Bomba, pontos de bomba: %1</translation>
    </message>
    <message>
        <source>Kolor do usunięcia: %1</source>
        <translation>Cor a remover: %1</translation>
    </message>
    <message>
        <source>Kolor bomby: %1</source>
        <translation>Cor da bomba: %1</translation>
    </message>
    <message>
        <source>Wyniki online</source>
        <translation>Pontuações online</translation>
    </message>
    <message>
        <source>Wyniki wszystkich graczy</source>
        <translation>Pontuações de todos os jogadores</translation>
    </message>
    <message>
        <source>Wyniki gracza %1</source>
        <translation>Pontuações de %1</translation>
    </message>
    <message>
        <source>Lista wyników</source>
        <translation>Lista de pontuações</translation>
    </message>
    <message>
        <source>Koniec gry, wynik: %1.</source>
        <translation>Fim de jogo, pontuação: %1.</translation>
    </message>
    <message>
        <source>Nowy najlepszy wynik!</source>
        <translation>Nova melhor pontuação!</translation>
    </message>
    <message>
        <source>Wynik w tabeli.</source>
        <translation>A pontuação entra na tabela.</translation>
    </message>
    <message>
        <source>Punkty: +%1</source>
        <translation>Pontos: +%1</translation>
    </message>
    <message>
        <source>Bonus losowy:<byte value="xd"/>
? małe szanse na dobry bonus<byte value="xd"/>
?? szanse 50/50<byte value="xd"/>
??? duże szanse na dobry bonus!</source>
        <translation>Bônus Aleatório:</translation>
    </message>
    <message>
        <source>Kasuj po bokach, w górze i w dół<byte value="xd"/>
wylosowany kolor!</source>
        <translation>Apaga a cor sorteada dos lados,</translation>
    </message>
    <message>
        <source>Wszystkie bonusy!</source>
        <translation>Todos os bônus!</translation>
    </message>
    <message>
        <source>Poziom normalny (7 kolorów kulek, bonusy)</source>
        <translation>Nível normal (7 cores de bolas, bônus)</translation>
    </message>
    <message>
        <source>Poziom treningowy (5 kolorów kulek, gra 10 minut)</source>
        <translation>Nível treino (5 cores de bolas, jogo de 10 minutos)</translation>
    </message>
    <message>
        <source>Poziom dla dzieci (3 kolory kulek, brak bonusów)</source>
        <translation>Nível infantil (3 cores de bolas, sem bônus)</translation>
    </message>
    <message>
        <source>Zegar: %1</source>
        <translation>Relógio: %1</translation>
    </message>
    <message>
        <source>Na poziomie dla dzieci nie ma bonusów.

Układaj linie z pięciu kulek tego samego koloru!</source>
        <translation>O nível infantil não tem bônus.

Alinhe cinco bolas da mesma cor!</translation>
    </message>
</context>
<context>
    <name>TFormInfo</name>
    <message>
        <source>Marblix – Informacje</source>
        <translation>Marblix – Sobre</translation>
    </message>
    <message>
        <source>Strona domowa gry</source>
        <translation>Página inicial do jogo</translation>
    </message>
    <message>
        <source>Otwiera stronę gry w przeglądarce</source>
        <translation>Abre a página do jogo no navegador</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>TFormRules</name>
    <message>
        <source>Jak wykonać ruch</source>
        <translation>Como fazer uma jogada</translation>
    </message>
    <message>
        <source>Wybór zmienisz, klikając inną kulkę. Ruch, który nie ułożył żadnej linii, sprowadza nowe kulki: trzy kulki z podglądu spadają na losowe wolne pola.</source>
        <translation>Para mudar a escolha, clique em outra bola. Uma jogada que não formou nenhuma linha traz bolas novas: as três bolas da prévia caem em casas livres ao acaso.</translation>
    </message>
    <message>
        <source>Linie i punkty</source>
        <translation>Linhas e pontos</translation>
    </message>
    <message>
        <source>Pięć lub więcej kulek jednego koloru w rzędzie, w kolumnie albo na ukos znika z planszy, gdy linię ułoży przesunięta kulka. Każda kulka linii jest warta 2 punkty: pięć kulek daje 10 punktów, sześć – 12.</source>
        <translation>Cinco ou mais bolas de uma cor em uma linha, uma coluna ou na diagonal somem do tabuleiro quando a bola movida completa a linha. Cada bola da linha vale 2 pontos: cinco bolas dão 10 pontos; seis, 12.</translation>
    </message>
    <message>
        <source>Jeśli przesunięta kulka ułoży kilka linii naraz, liczą się kulki wszystkich tych linii, a sama przesunięta kulka raz w każdej z nich. Ruch, który ułożył linię, nie sprowadza nowych kulek.</source>
        <translation>Se a bola movida completar várias linhas de uma vez, contam as bolas de todas essas linhas, e a própria bola movida uma vez em cada uma. Uma jogada que formou uma linha não traz bolas novas.</translation>
    </message>
    <message>
        <source>Linia ułożona przez spadające kulki też znika (i może dać bonus), ale nie daje punktów.</source>
        <translation>Uma linha formada por bolas que caem também some (e pode dar um bônus), mas não dá pontos.</translation>
    </message>
    <message>
        <source>Czarna kulka pasuje do każdego koloru: przedłuża linie wszystkich kolorów i sama zostaje na planszy, gdy linia znika.</source>
        <translation>A bola preta combina com qualquer cor: ela prolonga linhas de todas as cores e fica no tabuleiro quando a linha some.</translation>
    </message>
    <message>
        <source>Podgląd</source>
        <translation>A prévia</translation>
    </message>
    <message>
        <source>Podgląd pokazuje trzy kulki, które spadną po następnym ruchu bez linii. Ich kolory znasz z góry, miejsca na planszy są losowe. Gdy zostają mniej niż trzy wolne pola, podgląd pokazuje tylko tyle kulek, ile się zmieści.</source>
        <translation>A prévia mostra as três bolas que caem depois da sua próxima jogada sem linha. Você conhece as cores com antecedência; os lugares no tabuleiro são aleatórios. Quando sobram menos de três casas livres, a prévia mostra só as bolas que ainda cabem.</translation>
    </message>
    <message>
        <source>Bonusy</source>
        <translation>Bônus</translation>
    </message>
    <message>
        <source>Bonusy zdobywasz, usuwając jednym ruchem wiele kulek naraz (liczą się kulki wszystkich linii razem). Zdobyty bonus zapala swój przycisk w panelu bonusów; kliknij przycisk, aby go użyć. Na poziomie dla dzieci bonusów nie ma.</source>
        <translation>Você ganha bônus removendo muitas bolas em uma só jogada (as bolas de todas as linhas contam juntas). Um bônus ganho acende seu botão no painel de bônus; clique no botão para usá-lo. O nível infantil não tem bônus.</translation>
    </message>
    <message>
        <source>Ile kulek – jaki bonus:</source>
        <translation>Quantas bolas – qual bônus:</translation>
    </message>
    <message>
        <source>5 – nic; 6 – Losowy; 7 – Inne Kolory; 8 – Dwa Ruchy; 9 – Cofnij Ruch; 10 – Usuń; 11 – Skasuj; 12 – x3; 13 – OOOO; 14 – Czarna; 15 – Losowy, Inne Kolory i Czarna; 16 – do tego Dwa Ruchy, Cofnij Ruch i Usuń; 17 – do tego Skasuj; 18 – do tego x3; 19 i więcej – sam Super Bonus.</source>
        <translation>5 – nada; 6 – Aleatório; 7 – Outras cores; 8 – Duas jogadas; 9 – Desfazer jogada; 10 – Remover; 11 – Apagar; 12 – x3; 13 – OOOO; 14 – Preta; 15 – Aleatório, Outras cores e Preta; 16 – e ainda Duas jogadas, Desfazer jogada e Remover; 17 – e ainda Apagar; 18 – e ainda x3; 19 ou mais – só o Super Bonus.</translation>
    </message>
    <message>
        <source>Losowy (?)</source>
        <translation>Aleatório (?)</translation>
    </message>
    <message>
        <source>losowanie. Kliknięcie kosztuje 3 punkty bomby (albo tyle, ile ich zostało) i losuje jeden wynik: dobry (bonus, punkty, dodatkowe ??? albo wyczyszczone kolumny lub rzędy) albo zły (utrata punktów, koniec wszystkich bonusów, dodatkowe kulki, zapełnienie planszy, nowa gra albo zegar, który po 3 minutach kończy grę, jeśli następne losowanie go nie zatrzyma).</source>
        <translation>um sorteio. Um clique custa 3 pontos de bomba (ou quantos restarem) e sorteia um resultado: um bom (um bônus, pontos, mais um ??? ou colunas ou linhas esvaziadas) ou um ruim (pontos perdidos, o fim de todos os bônus, bolas a mais, um tabuleiro cheio, um novo jogo ou um relógio que termina o jogo depois de 3 minutos se o próximo sorteio não o parar).</translation>
    </message>
    <message>
        <source>Szanse rosną z liczbą znaków zapytania: „?” daje dobry wynik mniej więcej raz na pięć losowań, „??” prawie co drugi raz, „???” cztery razy na pięć. Bonus Losowy zdobyty linią, gdy już go masz, dodaje znak zapytania (najwyżej trzy) i 1 punkt bomby. Gdy bomba jest uzbrojona, losować nie można.</source>
        <translation>As chances crescem com o número de pontos de interrogação: &quot;?&quot; dá um bom resultado mais ou menos uma vez em cinco sorteios, &quot;??&quot; quase uma vez em duas, &quot;???&quot; quatro vezes em cinco. Um bônus Aleatório ganho com uma linha quando você já tem um acrescenta um ponto de interrogação (no máximo três) e 1 ponto de bomba. Com a bomba armada não é possível sortear.</translation>
    </message>
    <message>
        <source>Inne Kolory</source>
        <translation>Outras cores</translation>
    </message>
    <message>
        <source>losuje nowe kulki podglądu. Żadna kulka nie spada i ruch nie mija.</source>
        <translation>sorteia bolas novas para a prévia. Nenhuma bola cai e a jogada não passa.</translation>
    </message>
    <message>
        <source>Dwa Ruchy</source>
        <translation>Duas jogadas</translation>
    </message>
    <message>
        <source>dwa następne zrzuty kulek nie następują: masz dwa ruchy bez nowych kulek.</source>
        <translation>as duas próximas quedas de bolas não acontecem: você tem duas jogadas sem bolas novas.</translation>
    </message>
    <message>
        <source>Cofnij Ruch</source>
        <translation>Desfazer jogada</translation>
    </message>
    <message>
        <source>cofa ostatni ruch: plansza, podgląd, punkty i bonusy wracają do stanu sprzed niego. Bomba traci przy tym wszystkie punkty, a Losowy wraca do jednego „?”. Cofnąć można tylko jeden ruch.</source>
        <translation>desfaz a última jogada: o tabuleiro, a prévia, os pontos e os bônus voltam ao que eram antes dela. A bomba perde com isso todos os pontos, e o Aleatório volta a um só &quot;?&quot;. Só é possível desfazer uma jogada.</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>usuwa z planszy wszystkie kulki koloru pokazanego obok przycisku. Każda daje 10 punktów (x3 i OOOO je mnożą).</source>
        <translation>remove do tabuleiro todas as bolas da cor mostrada ao lado do botão. Cada uma dá 10 pontos (x3 e OOOO os multiplicam).</translation>
    </message>
    <message>
        <source>Skasuj</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>daje 3 kasowania (ich liczba stoi obok przycisku). Kliknij przycisk, a potem dowolną kulkę, także czarną: znika bez punktów i bez nowych kulek. Działa, gdy na planszy są co najmniej dwie kulki; kliknięcie pustego pola nic nie zabiera.</source>
        <translation>dá 3 apagamentos (o número deles fica ao lado do botão). Clique no botão e depois em qualquer bola, também uma preta: ela some sem pontos e sem bolas novas. Funciona quando há pelo menos duas bolas no tabuleiro; um clique em uma casa vazia não gasta nada.</translation>
    </message>
    <message>
        <source>x3</source>
        <translation>x3</translation>
    </message>
    <message>
        <source>przez 3 minuty wszystkie punkty za linie i za Usuń są mnożone przez 3. Pozostały czas widać obok przycisku.</source>
        <translation>por 3 minutos todos os pontos por linhas e por Remover são multiplicados por 3. O tempo restante aparece ao lado do botão.</translation>
    </message>
    <message>
        <source>OOOO</source>
        <translation>OOOO</translation>
    </message>
    <message>
        <source>przez 30 sekund znikają już linie z czterech kulek, a punkty za linie i za Usuń są mnożone przez 2 (razem z x3 – przez 6).</source>
        <translation>por 30 segundos já somem linhas de quatro bolas, e os pontos por linhas e por Remover são multiplicados por 2 (junto com x3, por 6).</translation>
    </message>
    <message>
        <source>Czarna</source>
        <translation>Preta</translation>
    </message>
    <message>
        <source>pierwsza i trzecia kulka podglądu stają się czarne i spadną po następnym ruchu bez linii. Czarna kulka nie stanie obok innej czarnej (także na ukos); taki ruch jest odrzucany. Po 3 minutach czarne kulki znikają bez punktów.</source>
        <translation>a primeira e a terceira bola da prévia ficam pretas e caem depois da sua próxima jogada sem linha. Uma bola preta nunca fica ao lado de outra preta (nem na diagonal); uma jogada assim é recusada. Depois de 3 minutos as bolas pretas somem sem pontos.</translation>
    </message>
    <message>
        <source>Przyciski x3, OOOO i Czarna pokazują tylko, że bonus działa; ich kliknięcie nic nie robi (poza sklepem).</source>
        <translation>Os botões x3, OOOO e Preta só mostram que o bônus está ativo; clicar neles não faz nada (a não ser na loja).</translation>
    </message>
    <message>
        <source>Super Bonus</source>
        <translation>Super Bonus</translation>
    </message>
    <message>
        <source>daje naraz wszystko: 9 punktów bomby, „???”, Inne Kolory, Dwa Ruchy, Cofnij Ruch, x3, Skasuj, OOOO, Usuń i Czarną.</source>
        <translation>dá tudo de uma vez: 9 pontos de bomba, &quot;???&quot;, Outras cores, Duas jogadas, Desfazer jogada, x3, Apagar, OOOO, Remover e Preta.</translation>
    </message>
    <message>
        <source>Bomba i sklep</source>
        <translation>A bomba e a loja</translation>
    </message>
    <message>
        <source>Liczba przy bombie to punkty bomby. Dostajesz je, gdy linia da Ci Bonus Losowy, który już masz (1 punkt), a Super Bonus ustawia je na 9. Wydajesz je na losowania (3 punkty), na wystrzały i w sklepie.</source>
        <translation>O número ao lado da bomba são os pontos de bomba. Você os ganha quando uma linha lhe dá um bônus Aleatório que você já tem (1 ponto), e o Super Bonus os põe em 9. Você os gasta em sorteios (3 pontos), em tiros e na loja.</translation>
    </message>
    <message>
        <source>Uzbrojenie:</source>
        <translation>Armar:</translation>
    </message>
    <message>
        <source>pierwsze kliknięcie bomby kosztuje 1 punkt i losuje kolor spośród kulek na planszy (widać go obok bomby). Z ostatnim punktem bomba uzbraja się za darmo, z kolorem poprzedniego losowania.</source>
        <translation>o primeiro clique na bomba custa 1 ponto e sorteia uma cor entre as bolas do tabuleiro (ela aparece ao lado da bomba). Com o último ponto a bomba se arma de graça, com a cor do sorteio anterior.</translation>
    </message>
    <message>
        <source>Wystrzał:</source>
        <translation>Tiro:</translation>
    </message>
    <message>
        <source>kliknij pole na planszy. Bomba usuwa kulki wylosowanego koloru w tym polu i dalej, krok po kroku, w prawo, w lewo, w górę i w dół; inne kulki przeskakuje. Każdy krok kosztuje 1 punkt bomby i daje 10 punktów. Kroków jest tyle, ile punktów, ale najwyżej od 4 (środek planszy) do 8, zależnie od pola. Wystrzał zabiera też Bonus Losowy.</source>
        <translation>clique em uma casa do tabuleiro. A bomba remove as bolas da cor sorteada nessa casa e adiante, passo a passo, para a direita, para a esquerda, para cima e para baixo; ela pula as outras bolas. Cada passo custa 1 ponto de bomba e dá 10 pontos. Há tantos passos quanto pontos, mas no máximo de 4 (o meio do tabuleiro) a 8, conforme a casa. Um tiro também leva embora o bônus Aleatório.</translation>
    </message>
    <message>
        <source>Sklep:</source>
        <translation>Loja:</translation>
    </message>
    <message>
        <source>drugie kliknięcie uzbrojonej bomby losuje kolor od nowa (za darmo) i otwiera sklep: zapalają się przyciski bonusów, których nie masz, a na które starczy punktów, i kursor nad planszą zmienia się w strzałki. Kliknięcie takiego przycisku kupuje bonus, zamyka sklep i rozbraja bombę; podpowiedź przycisku podaje cenę. Kliknięcie planszy przy otwartym sklepie jest wystrzałem.</source>
        <translation>um segundo clique na bomba armada sorteia a cor de novo (de graça) e abre a loja: acendem os botões dos bônus que você não tem e pode pagar, e o ponteiro sobre o tabuleiro vira setas. Um clique em um desses botões compra o bônus, fecha a loja e desarma a bomba; a dica do botão informa o preço. Um clique no tabuleiro com a loja aberta é um tiro.</translation>
    </message>
    <message>
        <source>Ceny w punktach bomby:</source>
        <translation>Preços em pontos de bomba:</translation>
    </message>
    <message>
        <source>Inne Kolory 10, Dwa Ruchy 11, Cofnij Ruch 12, Usuń 13, Skasuj 14, x3 15, OOOO 16, Czarna 17. Uzbrojenie kosztowało już 1 punkt: aby kupić Inne Kolory, potrzebujesz 11 punktów przed pierwszym kliknięciem. Losowego, bomby i Super Bonusu kupić nie można.</source>
        <translation>Outras cores 10, Duas jogadas 11, Desfazer jogada 12, Remover 13, Apagar 14, x3 15, OOOO 16, Preta 17. Armar já custou 1 ponto: para comprar Outras cores você precisa de 11 pontos antes do primeiro clique. O Aleatório, a bomba e o Super Bonus não podem ser comprados.</translation>
    </message>
    <message>
        <source>Poziomy i zegar</source>
        <translation>Níveis e relógio</translation>
    </message>
    <message>
        <source>Poziom wybierasz trzema małymi przyciskami poziomu w oknie gry albo w oknie gracza. Wybór poziomu zaczyna nową grę.</source>
        <translation>Escolha o nível com os três pequenos botões de nível na janela do jogo ou na janela do jogador. Escolher um nível começa um novo jogo.</translation>
    </message>
    <message>
        <source>Normalny:</source>
        <translation>Normal:</translation>
    </message>
    <message>
        <source>7 kolorów kulek i wszystkie bonusy.</source>
        <translation>7 cores de bolas e todos os bônus.</translation>
    </message>
    <message>
        <source>Treningowy:</source>
        <translation>Treino:</translation>
    </message>
    <message>
        <source>Dla dzieci:</source>
        <translation>Infantil:</translation>
    </message>
    <message>
        <source>3 kolory kulek, bez bonusów i bez zegara.</source>
        <translation>3 cores de bolas, sem bônus e sem relógio.</translation>
    </message>
    <message>
        <source>Na poziomie normalnym zegar włącza tylko losowanie (3 minuty); następne losowanie go zatrzymuje.</source>
        <translation>No nível normal só um sorteio liga o relógio (3 minutos); o próximo sorteio o para.</translation>
    </message>
    <message>
        <source>Wyniki i lista Online</source>
        <translation>Pontuações e lista Online</translation>
    </message>
    <message>
        <source>Obok planszy jest lista dziesięciu wyników w jednym z trzech widoków, wybieranych przyciskami nad nią. Podświetlony wiersz pokazuje miejsce, które zajmuje teraz Twój wynik.</source>
        <translation>Ao lado do tabuleiro há uma lista de dez resultados em uma de três visões, escolhidas com os botões acima dela. A linha destacada mostra o lugar que sua pontuação ocupa agora.</translation>
    </message>
    <message>
        <source>Twoje imię:</source>
        <translation>Seu nome:</translation>
    </message>
    <message>
        <source>Twoje dziesięć najlepszych wyników z datą i liczbą kolorów. Każdy z czterech graczy ma własną tabelę i własną zapisaną grę.</source>
        <translation>seus dez melhores resultados com a data e o número de cores. Cada um dos quatro jogadores tem sua própria tabela e seu próprio jogo salvo.</translation>
    </message>
    <message>
        <source>ALL:</source>
        <translation>ALL:</translation>
    </message>
    <message>
        <source>dziesięć najlepszych wyników wszystkich graczy tego komputera.</source>
        <translation>os dez melhores resultados de todos os jogadores deste computador.</translation>
    </message>
    <message>
        <source>Online:</source>
        <translation>Online:</translation>
    </message>
    <message>
        <source>dziesięć wierszy światowej listy na Twoim poziomie wokół miejsca Twojego wyniku, z flagami krajów, a pod listą liczba graczy online. Gdy serwer nie odpowiada, lista pokazuje widok ALL.</source>
        <translation>dez linhas da lista mundial no seu nível em volta do lugar da sua pontuação, com as bandeiras dos países, e embaixo da lista o número de jogadores online. Quando o servidor não responde, a lista mostra a visão ALL.</translation>
    </message>
    <message>
        <source>Gdy gra się kończy (także nowa gra zaczęta przyciskiem), wynik lepszy od któregoś z Twoich dziesięciu trafia do Twojej tabeli. Tabele wyczyścisz w ustawieniach, całe albo dla jednej liczby kolorów.</source>
        <translation>Quando um jogo termina (também um novo jogo começado pelo botão), uma pontuação melhor que uma das suas dez entra na sua tabela. Você pode limpar as tabelas nas configurações, inteiras ou para um número de cores.</translation>
    </message>
    <message>
        <source>Kliknięcie listy otwiera w przeglądarce światową listę dla Twojego kraju i poziomu. Przycisk wysyłania w ustawieniach wysyła na nią Twoje najlepsze wyniki: pierwsze miejsca Twojej tabeli, po jednym na poziom.</source>
        <translation>Um clique na lista abre no navegador a lista mundial do seu país e do seu nível. O botão de envio nas configurações envia para ela seus melhores resultados: os primeiros lugares da sua tabela, um por nível.</translation>
    </message>
    <message>
        <source>Klawisze</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Strzałki</source>
        <translation>Setas</translation>
    </message>
    <message>
        <source>pokazują i przesuwają ramkę na planszy.</source>
        <translation>mostram e movem a moldura no tabuleiro.</translation>
    </message>
    <message>
        <source>Spacja, Enter</source>
        <translation>Espaço, Enter</translation>
    </message>
    <message>
        <source>klikają pole w ramce.</source>
        <translation>clicam na casa da moldura.</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>ukrywa ramkę; w tym oknie zamyka okno.</source>
        <translation>esconde a moldura; nesta janela, fecha a janela.</translation>
    </message>
    <message>
        <source>F1, przycisk ?</source>
        <translation>F1, botão ?</translation>
    </message>
    <message>
        <source>otwierają to okno z zasadami.</source>
        <translation>abrem esta janela com as regras.</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>zaczyna nową grę.</source>
        <translation>começa um novo jogo.</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>zamyka grę.</source>
        <translation>fecha o jogo.</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>włącza i wyłącza pełny ekran.</source>
        <translation>liga e desliga a tela cheia.</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>pokazuje liczbę klatek na sekundę.</source>
        <translation>mostra os quadros por segundo.</translation>
    </message>
    <message>
        <source>Marblix – Zasady gry</source>
        <translation>Marblix – Regras do jogo</translation>
    </message>
    <message>
        <source>Zasady gry</source>
        <translation>Regras do jogo</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Plansza ma 9 × 9 pól. Kliknij kulkę, aby ją wybrać (zacznie się kołysać), a potem kliknij puste pole. Kulka przejdzie tam, jeśli prowadzi do niego wolna droga: w górę, w dół, w lewo lub w prawo, nigdy na ukos i nigdy przez inne kulki. Gdy drogi nie ma, usłyszysz sygnał błędu i zobaczysz czerwony znak na polu i na kulce, a kulka zostaje na miejscu i nadal jest wybrana. Bardzo długie, kręte drogi gra czasem odrzuca.</source>
        <translation>O tabuleiro tem 9 × 9 casas. Clique em uma bola para escolhê-la (ela começa a balançar) e depois em uma casa vazia. A bola vai até lá se um caminho livre levar até ela: para cima, para baixo, para a esquerda ou para a direita, nunca na diagonal e nunca através de outras bolas. Se não houver caminho, você ouve o som de erro e vê uma marca vermelha na casa e na bola; a bola fica no lugar e continua escolhida. O jogo às vezes recusa caminhos muito longos e sinuosos.</translation>
    </message>
    <message>
        <source>Gra kończy się, gdy na planszy nie zostaje żadne wolne pole. Pełna plansza zostaje wtedy chwilę z wynikiem i jego miejscem w tabeli; kliknięcie, klawisz albo cztery sekundy zaczynają nową grę. Nową grę zaczyna też przycisk Restart (Ctrl+N); gdy gra ma punkty albo bonusy, najpierw pyta, czy ją zakończyć.</source>
        <translation>O jogo termina quando não sobra nenhuma casa livre no tabuleiro. O tabuleiro cheio fica então um momento com sua pontuação e seu lugar na tabela; um clique, uma tecla ou quatro segundos começam um novo jogo. O botão Restart (Ctrl+N) também começa um novo jogo; quando o jogo tem pontos ou bônus, ele pergunta antes se deve terminá-lo.</translation>
    </message>
    <message>
        <source>5 kolorów kulek i bonusy, a gra trwa 10 minut. Zegar w lewym górnym rogu okna odlicza czas (stoi, gdy czytasz zasady), przez ostatnie 10 sekund pika, a gdy czas minie, gra się kończy. Losowania tu nie ma: kliknięcie przycisku Losowy zabiera 3 punkty bomby i nic nie daje, a Bonus Losowy zdobyty linią dodaje tylko punkt bomby.</source>
        <translation>5 cores de bolas e bônus, e um jogo dura 10 minutos. O relógio no canto superior esquerdo da janela faz a contagem regressiva (ele para enquanto você lê as regras), apita nos últimos 10 segundos e, quando o tempo acaba, o jogo termina. Aqui não há sorteios: um clique no botão Aleatório tira 3 pontos de bomba e não dá nada, e um bônus Aleatório ganho com uma linha só acrescenta um ponto de bomba.</translation>
    </message>
</context>
<context>
    <name>TFormUser</name>
    <message>
        <source>Wybierz Gracza</source>
        <translation>Escolha o jogador</translation>
    </message>
    <message>
        <source>Włączaj! już chce grać!</source>
        <translation>Liga aí! Quero jogar!</translation>
    </message>
    <message>
        <source>Imię gracza</source>
        <translation>Nome do jogador</translation>
    </message>
    <message>
        <source>Rok urodzenia</source>
        <translation>Ano de nascimento</translation>
    </message>
    <message>
        <source>Kraj</source>
        <translation>País</translation>
    </message>
    <message>
        <source>Zdjęcie gracza</source>
        <translation>Foto do jogador</translation>
    </message>
    <message>
        <source>Kliknij, aby wybrać inne zdjęcie</source>
        <translation>Clique para escolher outra foto</translation>
    </message>
    <message>
        <source>Graj</source>
        <translation>Jogar</translation>
    </message>
    <message>
        <source>Ustawienia</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Zamknij i graj</source>
        <translation>Fechar e jogar</translation>
    </message>
    <message>
        <source>Poziom normalny (7 kolorów kulek, bonusy)</source>
        <translation>Nível normal (7 cores de bolas, bônus)</translation>
    </message>
    <message>
        <source>Poziom treningowy (5 kolorów kulek, gra 10 minut)</source>
        <translation>Nível treino (5 cores de bolas, jogo de 10 minutos)</translation>
    </message>
    <message>
        <source>Poziom dla dzieci (3 kolory kulek, brak bonusów)</source>
        <translation>Nível infantil (3 cores de bolas, sem bônus)</translation>
    </message>
</context>
<context>
    <name>TFrmSet</name>
    <message>
        <source>Język:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>Język gry</source>
        <translation>Idioma do jogo</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Marblix – Ustawienia</source>
        <translation>Marblix – Configurações</translation>
    </message>
    <message>
        <source>Szybkość kulek</source>
        <translation>Velocidade das bolas</translation>
    </message>
    <message>
        <source>Wybierz kulki</source>
        <translation>Escolha as bolas</translation>
    </message>
    <message>
        <source>Wybierz skórkę</source>
        <translation>Escolha a skin</translation>
    </message>
    <message>
        <source>WBUDOWANE</source>
        <translation>EMBUTIDAS</translation>
    </message>
    <message>
        <source>Dźwięk włączony / wyłączony</source>
        <translation>Som ligado / desligado</translation>
    </message>
    <message>
        <source>Włącz, jeśli znikające kulki migają</source>
        <translation>Ligue se as bolas que somem piscarem</translation>
    </message>
    <message>
        <source>Problem z Grafiką!</source>
        <translation>Problema gráfico!</translation>
    </message>
    <message>
        <source>Kasuj wyniki gry na 7 kolorów kulek</source>
        <translation>Apagar as pontuações do jogo com 7 cores de bolas</translation>
    </message>
    <message>
        <source>Kasuj wyniki gry na 5 kolorów kulek</source>
        <translation>Apagar as pontuações do jogo com 5 cores de bolas</translation>
    </message>
    <message>
        <source>Kasuj wyniki gry na 3 kolory kulek</source>
        <translation>Apagar as pontuações do jogo com 3 cores de bolas</translation>
    </message>
    <message>
        <source>Kasuj wszystkie wyniki</source>
        <translation>Apagar todas as pontuações</translation>
    </message>
    <message>
        <source>Wyślij swoje najlepsze wyniki</source>
        <translation>Envie suas melhores pontuações</translation>
    </message>
    <message>
        <source>Wyślij moje wyniki na Top Liste Internetową!</source>
        <translation>Enviar minhas pontuações para a Top List da Internet!</translation>
    </message>
    <message>
        <source>O grze Marblix</source>
        <translation>Sobre o Marblix</translation>
    </message>
    <message>
        <source>Schowaj się bo idzie szef !</source>
        <translation>Esconda-se, o chefe está vindo!</translation>
    </message>
    <message>
        <source>Gotowe - wracam do gry</source>
        <translation>Pronto - voltando ao jogo</translation>
    </message>
    <message>
        <source>Skórka &quot;%1&quot;, wiersz %2:
%3</source>
        <translation>Skin &quot;%1&quot;, linha %2:
%3</translation>
    </message>
    <message>
        <source>Kulki</source>
        <translation>Bolas</translation>
    </message>
    <message>
        <source>Skórka</source>
        <translation>Skin</translation>
    </message>
    <message>
        <source>Szybkość kulek: %1</source>
        <translation>Velocidade das bolas: %1</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Skasuj</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Nie kasuj</source>
        <translation>Não apagar</translation>
    </message>
    <message>
        <source>Skasować wyniki gracza %1 z poziomu normalnego (7 kolorów kulek)?</source>
        <translation>Apagar as pontuações de %1 no nível normal (7 cores de bolas)?</translation>
    </message>
    <message>
        <source>Skasować wyniki gracza %1 z poziomu treningowego (5 kolorów kulek)?</source>
        <translation>Apagar as pontuações de %1 no nível treino (5 cores de bolas)?</translation>
    </message>
    <message>
        <source>Skasować wyniki gracza %1 z poziomu dla dzieci (3 kolory kulek)?</source>
        <translation>Apagar as pontuações de %1 no nível infantil (3 cores de bolas)?</translation>
    </message>
    <message>
        <source>Skasować wszystkie wyniki gracza %1?</source>
        <translation>Apagar todas as pontuações de %1?</translation>
    </message>
    <message>
        <source>Zniknie cała jego tabela dziesięciu najlepszych wyników, ze wszystkich poziomów. Tego nie da się cofnąć.</source>
        <translation>Some toda a tabela dos dez melhores resultados, de todos os níveis. Isso não pode ser desfeito.</translation>
    </message>
    <message>
        <source>Wyniki z pozostałych poziomów zostają. Tego nie da się cofnąć.</source>
        <translation>As pontuações dos outros níveis ficam. Isso não pode ser desfeito.</translation>
    </message>
</context>
</TS>
