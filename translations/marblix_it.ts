<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="pl_PL">
<context>
    <name>Board</name>
    <message>
        <source>puste pole</source>
        <translation>casella vuota</translation>
    </message>
    <message>
        <source>czerwona kulka</source>
        <translation>biglia rossa</translation>
    </message>
    <message>
        <source>zielona kulka</source>
        <translation>biglia verde</translation>
    </message>
    <message>
        <source>niebieska kulka</source>
        <translation>biglia blu</translation>
    </message>
    <message>
        <source>żółta kulka</source>
        <translation>biglia gialla</translation>
    </message>
    <message>
        <source>fioletowa kulka</source>
        <translation>biglia viola</translation>
    </message>
    <message>
        <source>turkusowa kulka</source>
        <translation>biglia turchese</translation>
    </message>
    <message>
        <source>biała kulka</source>
        <translation>biglia bianca</translation>
    </message>
    <message>
        <source>czarna kulka</source>
        <translation>biglia nera</translation>
    </message>
    <message>
        <source>Plansza %1 × %2</source>
        <translation>Tabellone %1 × %2</translation>
    </message>
    <message>
        <source>kolumna %1</source>
        <translation>colonna %1</translation>
    </message>
    <message>
        <source>wiersz %1</source>
        <translation>riga %1</translation>
    </message>
    <message>
        <source>wiersz %1, kolumna %2, %3</source>
        <translation>riga %1, colonna %2, %3</translation>
    </message>
    <message>
        <source>, zaznaczona</source>
        <translation>, scelta</translation>
    </message>
</context>
<context>
    <name>BonusHelp</name>
    <message>
        <source>W grze treningowej nie ma losowania: kliknięcie tylko zabiera 3 pkt bomby. Linia, która dałaby ten bonus, dodaje punkt bomby.</source>
        <translation>Nell’allenamento non c’è estrazione: un clic toglie solo 3 punti bomba. Una linea che darebbe questo bonus aggiunge un punto bomba.</translation>
    </message>
    <message>
        <source>Kliknij, aby losować (3 pkt bomby, jeśli je masz): dobry albo zły los. Zdobywasz go za 6 kulek w jednym ruchu albo za 15 do 18; zdobyty ponownie dodaje &quot;?&quot; i punkt bomby.</source>
        <translation>Fai clic per estrarre (3 punti bomba, se li hai): buona o cattiva sorte. Lo ottieni con 6 biglie in una mossa, o con 15-18; ottenuto di nuovo, aggiunge un «?» e un punto bomba.</translation>
    </message>
    <message>
        <source>Kliknij, aby uzbroić bombę (1 pkt), potem pole na planszy, aby strzelić; drugie kliknięcie bomby otwiera sklep bonusów. Punkty bomby dostajesz, gdy linia da Ci bonus losowy, który już masz; Super Bonus daje 9.</source>
        <translation>Fai clic per armare la bomba (1 punto), poi su una casella del tabellone per sparare; un secondo clic sulla bomba apre il negozio dei bonus. I punti bomba li ottieni quando una linea ti dà un bonus Casuale che hai già; il Super Bonus ne dà 9.</translation>
    </message>
    <message>
        <source>Kliknij, a kulki z podglądu zostaną wylosowane od nowa. Zdobywasz go za 7 kulek w jednym ruchu albo za 15 do 18.</source>
        <translation>Fai clic e le biglie dell’anteprima vengono estratte di nuovo. Lo ottieni con 7 biglie in una mossa, o con 15-18.</translation>
    </message>
    <message>
        <source>Kliknij, a po dwóch następnych ruchach nie spadną nowe kulki. Zdobywasz go za 8 kulek w jednym ruchu albo za 16 do 18.</source>
        <translation>Fai clic e dopo le tue due prossime mosse non cadranno biglie nuove. Lo ottieni con 8 biglie in una mossa, o con 16-18.</translation>
    </message>
    <message>
        <source>Kliknij, aby cofnąć ostatni ruch. Zdobywasz go za 9 kulek w jednym ruchu albo za 16 do 18.</source>
        <translation>Fai clic per annullare l’ultima mossa. Lo ottieni con 9 biglie in una mossa, o con 16-18.</translation>
    </message>
    <message>
        <source>Kliknij, aby usunąć z planszy wszystkie kulki koloru pokazanego obok. Zdobywasz go za 10 kulek w jednym ruchu albo za 16 do 18.</source>
        <translation>Fai clic per togliere dal tabellone tutte le biglie del colore mostrato accanto. Lo ottieni con 10 biglie in una mossa, o con 16-18.</translation>
    </message>
    <message>
        <source>Kliknij, a potem kulkę na planszy, aby ją skasować; liczba obok mówi, ile razy jeszcze. Trzy kasowania zdobywasz za 11 kulek w jednym ruchu albo za 17 lub 18.</source>
        <translation>Fai clic e poi su una biglia del tabellone per cancellarla; il numero accanto dice quante volte ancora. Tre cancellazioni le ottieni con 11 biglie in una mossa, o con 17 o 18.</translation>
    </message>
    <message>
        <source>Działa sam od chwili zdobycia: przez 3:00 punkty liczą się razy 3; obok widać, ile czasu zostało. Zdobywasz go za 12 kulek w jednym ruchu albo za 18.</source>
        <translation>Funziona da solo da quando lo ottieni: per 3:00 i punti valgono il triplo; accanto si vede il tempo rimasto. Lo ottieni con 12 biglie in una mossa, o con 18.</translation>
    </message>
    <message>
        <source>Działa sam od chwili zdobycia: przez 0:30 znikają już linie z 4 kulek; obok widać, ile czasu zostało. Zdobywasz go za dokładnie 13 kulek w jednym ruchu.</source>
        <translation>Funziona da solo da quando lo ottieni: per 0:30 spariscono già le linee di 4 biglie; accanto si vede il tempo rimasto. Lo ottieni con esattamente 13 biglie in una mossa.</translation>
    </message>
    <message>
        <source>Działa sam od chwili zdobycia: przez 3:00 spadają czarne kulki, które pasują do każdego koloru. Zdobywasz go za 14 do 18 kulek w jednym ruchu.</source>
        <translation>Funziona da solo da quando lo ottieni: per 3:00 cadono biglie nere, che vanno bene con ogni colore. Lo ottieni con 14-18 biglie in una mossa.</translation>
    </message>
    <message>
        <source>Kliknij, aby dostać wszystkie bonusy naraz. Zdobywasz go za 19 lub więcej kulek w jednym ruchu.</source>
        <translation>Fai clic per avere tutti i bonus insieme. Lo ottieni con 19 o più biglie in una mossa.</translation>
    </message>
</context>
<context>
    <name>BonusShop</name>
    <message>
        <source>Inne Kolory</source>
        <translation>Altri colori</translation>
    </message>
    <message>
        <source>Dwa Ruchy</source>
        <translation>Due mosse</translation>
    </message>
    <message>
        <source>Cofnij Ruch</source>
        <translation>Annulla mossa</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Skasuj</source>
        <translation>Cancella</translation>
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
        <translation>Nera</translation>
    </message>
    <message>
        <source>Sklep otwarty: kliknij zapalony bonus, aby go kupić, albo pole na planszy, aby strzelić. Kolejne kliknięcie bomby losuje kolor od nowa.</source>
        <translation>Negozio aperto: fai clic su un bonus acceso per comprarlo o su una casella del tabellone per sparare. Un altro clic sulla bomba estrae di nuovo il colore.</translation>
    </message>
    <message>
        <source>Bomba uzbrojona: kliknij pole na planszy, aby strzelić, albo bombę jeszcze raz, aby otworzyć sklep bonusów.</source>
        <translation>Bomba armata: fai clic su una casella del tabellone per sparare o ancora una volta sulla bomba per aprire il negozio dei bonus.</translation>
    </message>
    <message>
        <source>Gdy bomba jest uzbrojona, losować nie można.</source>
        <translation>Mentre la bomba è armata non si può estrarre.</translation>
    </message>
    <message>
        <source>Sklep: ten bonus już masz, więc go nie kupisz.</source>
        <translation>Negozio: questo bonus ce l’hai già, quindi non puoi comprarlo.</translation>
    </message>
    <message numerus="yes">
        <source>Sklep: kliknij, aby kupić %1 za %n pkt bomby (masz %2).</source>
        <translation>
            <numerusform>Negozio: fai clic per comprare %1 per %n punto bomba (ne hai %2).</numerusform>
            <numerusform>Negozio: fai clic per comprare %1 per %n punti bomba (ne hai %2).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sklep: %1 kosztuje %n pkt bomby, a masz %2.</source>
        <translation>
            <numerusform>Negozio: %1 costa %n punto bomba e ne hai %2.</numerusform>
            <numerusform>Negozio: %1 costa %n punti bomba e ne hai %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EndGame</name>
    <message>
        <source>Zakończyć tę grę i zacząć nową?</source>
        <translation>Finire questa partita e cominciarne una nuova?</translation>
    </message>
    <message>
        <source>Punkty i bonusy tej gry przepadną.</source>
        <translation>I punti e i bonus di questa partita andranno persi.</translation>
    </message>
    <message>
        <source>Nowa gra</source>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>Graj dalej</source>
        <translation>Continua a giocare</translation>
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
        <translation>Altri colori</translation>
    </message>
    <message>
        <source>Dwa Ruchy</source>
        <translation>Due mosse</translation>
    </message>
    <message>
        <source>Cofnij Ruch</source>
        <translation>Annulla mossa</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Skasuj x0</source>
        <translation>Cancella x0</translation>
    </message>
    <message>
        <source>Czarna</source>
        <translation>Nera</translation>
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
        <translation>Un’altra estrazione, con le probabilità migliori</translation>
    </message>
    <message>
        <source>Bonus: zmień nadchodzące kolory</source>
        <translation>Bonus: cambia i colori in arrivo</translation>
    </message>
    <message>
        <source>Bonus: dwa ruchy bez nowych kulek</source>
        <translation>Bonus: due mosse senza biglie nuove</translation>
    </message>
    <message>
        <source>Bonus: cofnij ostatni ruch</source>
        <translation>Bonus: annulla l’ultima mossa</translation>
    </message>
    <message>
        <source>Bonus: usuń kulki jednego koloru</source>
        <translation>Bonus: togli le biglie di un colore</translation>
    </message>
    <message>
        <source>Trzy kasowania dowolnej kulki</source>
        <translation>Tre cancellazioni di una biglia qualsiasi</translation>
    </message>
    <message>
        <source>Punkty razy 3 przez 3:00</source>
        <translation>Punti per 3 per 3:00</translation>
    </message>
    <message>
        <source>4 kulki wystarczą przez 0:30</source>
        <translation>Bastano 4 biglie per 0:30</translation>
    </message>
    <message>
        <source>Czarne kulki jeszcze przez 3:00</source>
        <translation>Biglie nere per altri 3:00</translation>
    </message>
    <message>
        <source>Wszystkie bonusy przepadły</source>
        <translation>Tutti i bonus sono persi</translation>
    </message>
    <message>
        <source>Trzy nowe kulki na planszy</source>
        <translation>Tre biglie nuove sul tabellone</translation>
    </message>
    <message>
        <source>Koniec gry za 3:00</source>
        <translation>La partita finisce tra 3:00</translation>
    </message>
    <message>
        <source>Wynik podwojony</source>
        <translation>Punteggio raddoppiato</translation>
    </message>
    <message>
        <source>Wynik o połowę mniejszy</source>
        <translation>Punteggio dimezzato</translation>
    </message>
    <message>
        <source>Wynik wyzerowany</source>
        <translation>Punteggio azzerato</translation>
    </message>
    <message>
        <source>Punkty dla Ciebie</source>
        <translation>Punti per te</translation>
    </message>
    <message>
        <source>Punkty stracone</source>
        <translation>Punti persi</translation>
    </message>
    <message>
        <source>Lista Online niedostępna</source>
        <translation>Lista Online non disponibile</translation>
    </message>
    <message>
        <source>Koniec czasu!</source>
        <translation>Tempo scaduto!</translation>
    </message>
    <message>
        <source>Koniec gry</source>
        <translation>Partita finita</translation>
    </message>
    <message>
        <source>Wynik: %1</source>
        <translation>Punteggio: %1</translation>
    </message>
    <message>
        <source>Nowy rekord!</source>
        <translation>Nuovo record!</translation>
    </message>
    <message>
        <source>%1. miejsce w tabeli</source>
        <translation>%1° posto nella tabella</translation>
    </message>
</context>
<context>
    <name>KeyHelpPanel</name>
    <message>
        <source>Klawisze</source>
        <translation>Tasti</translation>
    </message>
    <message>
        <source>Klawisze: strzałki – ramka na planszy, Spacja/Enter – kliknięcie, Esc – ukryj ramkę, Ctrl+N – nowa gra, Ctrl+Q – zamknij, F11 – pełny ekran, F – FPS</source>
        <translation>Tasti: frecce – cornice sul tabellone, Spazio/Invio – clic, Esc – nascondi la cornice, Ctrl+N – nuova partita, Ctrl+Q – esci, F11 – schermo intero, F – FPS</translation>
    </message>
    <message>
        <source>, F1 lub przycisk ? – zasady gry</source>
        <translation>, F1 o il pulsante ? – regole del gioco</translation>
    </message>
    <message>
        <source>ramka na planszy</source>
        <translation>cornice sul tabellone</translation>
    </message>
    <message>
        <source>Spacja</source>
        <translation>Spazio</translation>
    </message>
    <message>
        <source>kliknięcie</source>
        <translation>clic</translation>
    </message>
    <message>
        <source>ukryj ramkę</source>
        <translation>nascondi la cornice</translation>
    </message>
    <message>
        <source>zasady gry</source>
        <translation>regole del gioco</translation>
    </message>
    <message>
        <source>nowa gra</source>
        <translation>nuova partita</translation>
    </message>
    <message>
        <source>zamknij</source>
        <translation>esci</translation>
    </message>
    <message>
        <source>pełny ekran</source>
        <translation>schermo intero</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Gratulacje!</source>
        <translation>Congratulazioni!</translation>
    </message>
    <message>
        <source>Czas</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Liczba osób Online: </source>
        <translation>Giocatori online: </translation>
    </message>
    <message>
        <source>Błąd podczas wysyłania wyniku - spróbuj ponownie później</source>
        <translation>Errore durante l’invio dei punteggi - riprova più tardi</translation>
    </message>
    <message>
        <source>Błąd</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Wyniki Wysłane - Chcesz zobaczyć Top Liste?</source>
        <translation>Punteggi inviati - vuoi vedere la Top List?</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Aby wysłać Swoje wyniki musisz wpisać się na pierwszym miejscu w swojej grze</source>
        <translation>Per inviare i tuoi punteggi devi essere al primo posto nel tuo gioco</translation>
    </message>
    <message>
        <source>Naciśnij &gt;OK&lt; jeżeli chcesz skasować wszystkie wyniki w grze!!!</source>
        <translation>Premi &gt;OK&lt; se vuoi cancellare tutti i punteggi del gioco!!!</translation>
    </message>
    <message>
        <source>Naciśnij &gt;OK&lt; jeżeli chcesz skasować wyniki w grze o liczbie kulek: </source>
        <translation>Premi &gt;OK&lt; se vuoi cancellare i punteggi del gioco con questo numero di colori delle biglie: </translation>
    </message>
</context>
<context>
    <name>PhotoPicker</name>
    <message>
        <source>Zdjęcia PNG i JPEG</source>
        <translation>Immagini PNG e JPEG</translation>
    </message>
</context>
<context>
    <name>PlayerSession</name>
    <message>
        <source>Nie udało się zapisać ustawień gry w pliku:
%1

Gra działa dalej, ale zmiany nie zostaną zapamiętane.</source>
        <translation>Non è stato possibile salvare le impostazioni del gioco nel file:
%1

Il gioco continua, ma le modifiche non verranno ricordate.</translation>
    </message>
    <message>
        <source>Nie udało się zapisać zdjęcia gracza:
%1

Gra działa dalej, ale zdjęcia nie zostaną zapamiętane.</source>
        <translation>Non è stato possibile salvare la foto del giocatore:
%1

Il gioco continua, ma le foto non verranno ricordate.</translation>
    </message>
    <message>
        <source>Nie udało się odczytać zdjęcia:
%1

Gra pokazuje domyślny portret; plik zostaje bez zmian.</source>
        <translation>Impossibile leggere la foto:
%1

Il gioco mostra il ritratto predefinito; il file resta com’è.</translation>
    </message>
    <message>
        <source>Nie udało się utworzyć folderu danych gry:
%1

Gra działa dalej, ale zdjęcia graczy nie zostaną zapamiętane.</source>
        <translation>Non è stato possibile creare la cartella dei dati del gioco:
%1

Il gioco continua, ma le foto dei giocatori non verranno ricordate.</translation>
    </message>
    <message>
        <source>Nie udało się zapisać gry w pliku:
%1

Jeśli gra zamknie się teraz, rozgrywka i zmiany ustawień zostaną utracone. Zwolnij plik (na przykład zwolnij miejsce na dysku lub przywróć prawo zapisu) i spróbuj ponownie, albo wróć do gry: zostaje ona w pamięci.</source>
        <translation>Impossibile salvare la partita nel file:
%1

Se il gioco si chiude adesso, la partita in corso e le impostazioni modificate andranno perse. Libera il file (per esempio libera spazio sul disco o ripristina il permesso di scrittura) e riprova, oppure torna al gioco: resta in memoria.</translation>
    </message>
    <message>
        <source>Błąd</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Spróbuj ponownie</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Wróć do gry</source>
        <translation>Torna al gioco</translation>
    </message>
    <message>
        <source>Zamknij bez zapisu</source>
        <translation>Chiudi senza salvare</translation>
    </message>
    <message>
        <source>Poprzednie uruchomienie gry nie doszło do końca.

Gra ma teraz wbudowany wygląd i kulki. Twój wybór skórki i kulek pozostaje zapisany: wybierz je ponownie w ustawieniach, gdy zechcesz.</source>
        <translation>L’ultimo avvio del gioco non è arrivato alla fine.

Ora il gioco ha l’aspetto e le biglie integrati. La tua scelta di skin e biglie resta salvata: sceglile di nuovo nelle impostazioni quando vuoi.</translation>
    </message>
    <message>
        <source>Obejrzyj tę grę w przeglądarce</source>
        <translation>Guarda questa partita nel browser</translation>
    </message>
    <message>
        <source>Otwiera w przeglądarce powtórkę tego wyniku, sprawdzoną przez serwer wyników.</source>
        <translation>Apre nel browser il replay di questo risultato, come l’ha verificato il server dei punteggi.</translation>
    </message>
</context>
<context>
    <name>Players</name>
    <message>
        <source>Gość</source>
        <translation>Ospite</translation>
    </message>
    <message>
        <source>Gracz%1</source>
        <translation>Giocatore%1</translation>
    </message>
</context>
<context>
    <name>SingleGame</name>
    <message>
        <source>Nie udało się założyć blokady gier zapisanych w folderze:
%1
(%2)

Gra działa, ale drugie uruchomienie gry nie zostanie zauważone.</source>
        <translation>Impossibile bloccare le partite salvate nella cartella:
%1
(%2)

Il gioco funziona, ma un secondo avvio del gioco non verrà notato.</translation>
    </message>
    <message>
        <source>Gry zapisane w folderze:
%1
są zajęte przez grę, która nie odpowiada na tym komputerze (może działa na innym komputerze).

Gra działa mimo to; gra zamknięta jako ostatnia zapisze swoją rozgrywkę.</source>
        <translation>Le partite salvate nella cartella:
%1
sono occupate da un gioco che non risponde su questo computer (forse è in esecuzione su un altro computer).

Il gioco funziona comunque; il gioco chiuso per ultimo salverà la sua partita.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Gram od nowa !</source>
        <translation>Si ricomincia!</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>Teraz Ty zagraj</source>
        <translation>Adesso tocca a te</translation>
    </message>
    <message>
        <source>Zmień Gracza</source>
        <translation>Cambia giocatore</translation>
    </message>
    <message>
        <source>Schowaj się bo idzie szef !</source>
        <translation>Nasconditi, arriva il capo!</translation>
    </message>
    <message>
        <source>Schowaj</source>
        <translation>Nascondi</translation>
    </message>
    <message>
        <source>Obraz na całym ekranie</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>Wyłącz gre :-(</source>
        <translation>Esci dal gioco :-(</translation>
    </message>
    <message>
        <source>Zasady gry (F1)</source>
        <translation>Regole del gioco (F1)</translation>
    </message>
    <message>
        <source>Zmień ustawienia gry</source>
        <translation>Cambia le impostazioni del gioco</translation>
    </message>
    <message>
        <source>Ustawienia</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Zmień nadchodzące kolory!</source>
        <translation>Cambia i colori in arrivo!</translation>
    </message>
    <message>
        <source>Wykonaj dwa ruchy!</source>
        <translation>Fai due mosse!</translation>
    </message>
    <message>
        <source>Cofnij ostatni ruch</source>
        <translation>Annulla l’ultima mossa</translation>
    </message>
    <message>
        <source>Usuń wszystkie kulki <byte value="xd"/>
o podanym kolorze z planszy!</source>
        <translation>Rimuovi tutte le biglie </translation>
    </message>
    <message>
        <source>Skasuj jedną dowolną kulkę</source>
        <translation>Cancella una biglia a scelta</translation>
    </message>
    <message>
        <source>Wszystkie zdobywane punkty mnożone przez 3!</source>
        <translation>Tutti i punti ottenuti sono moltiplicati per 3!</translation>
    </message>
    <message>
        <source>4 kulki wystarczą do zniknięcia</source>
        <translation>Bastano 4 biglie per sparire</translation>
    </message>
    <message>
        <source>Kulka &quot;czarna&quot; zastępuje<byte value="xd"/>
dowolną kulkę</source>
        <translation>La biglia «nera» sostituisce</translation>
    </message>
    <message>
        <source>Punkty: %1</source>
        <translation>Punti: %1</translation>
    </message>
    <message>
        <source>Następna kulka %1: %2</source>
        <translation>Prossima biglia %1: %2</translation>
    </message>
    <message>
        <source>Bonus losowy: %1</source>
        <translation>Bonus Casuale: %1</translation>
    </message>
    <message>
        <source>Bomba, punkty bomby: %1</source>
        <translation>Bomba, punti bomba: %1</translation>
    </message>
    <message>
        <source>Kolor do usunięcia: %1</source>
        <translation>Colore da rimuovere: %1</translation>
    </message>
    <message>
        <source>Kolor bomby: %1</source>
        <translation>Colore della bomba: %1</translation>
    </message>
    <message>
        <source>Wyniki online</source>
        <translation>Punteggi online</translation>
    </message>
    <message>
        <source>Wyniki wszystkich graczy</source>
        <translation>Punteggi di tutti i giocatori</translation>
    </message>
    <message>
        <source>Wyniki gracza %1</source>
        <translation>Punteggi di %1</translation>
    </message>
    <message>
        <source>Lista wyników</source>
        <translation>Lista dei punteggi</translation>
    </message>
    <message>
        <source>Koniec gry, wynik: %1.</source>
        <translation>Partita finita, punteggio: %1.</translation>
    </message>
    <message>
        <source>Nowy najlepszy wynik!</source>
        <translation>Nuovo miglior punteggio!</translation>
    </message>
    <message>
        <source>Wynik w tabeli.</source>
        <translation>Il punteggio entra nella tabella.</translation>
    </message>
    <message>
        <source>Punkty: +%1</source>
        <translation>Punti: +%1</translation>
    </message>
    <message>
        <source>Bonus losowy:<byte value="xd"/>
? małe szanse na dobry bonus<byte value="xd"/>
?? szanse 50/50<byte value="xd"/>
??? duże szanse na dobry bonus!</source>
        <translation>Bonus Casuale:</translation>
    </message>
    <message>
        <source>Kasuj po bokach, w górze i w dół<byte value="xd"/>
wylosowany kolor!</source>
        <translation>Cancella il colore estratto ai lati,</translation>
    </message>
    <message>
        <source>Wszystkie bonusy!</source>
        <translation>Tutti i bonus!</translation>
    </message>
    <message>
        <source>Poziom normalny (7 kolorów kulek, bonusy)</source>
        <translation>Livello normale (7 colori di biglie, bonus)</translation>
    </message>
    <message>
        <source>Poziom treningowy (5 kolorów kulek, gra 10 minut)</source>
        <translation>Livello allenamento (5 colori di biglie, partita di 10 minuti)</translation>
    </message>
    <message>
        <source>Poziom dla dzieci (3 kolory kulek, brak bonusów)</source>
        <translation>Livello bambini (3 colori di biglie, niente bonus)</translation>
    </message>
    <message>
        <source>Zegar: %1</source>
        <translation>Orologio: %1</translation>
    </message>
    <message>
        <source>Na poziomie dla dzieci nie ma bonusów.

Układaj linie z pięciu kulek tego samego koloru!</source>
        <translation>Il livello bambini non ha bonus.

Allinea cinque biglie dello stesso colore!</translation>
    </message>
</context>
<context>
    <name>TFormInfo</name>
    <message>
        <source>Marblix – Informacje</source>
        <translation>Marblix – Informazioni</translation>
    </message>
    <message>
        <source>Strona domowa gry</source>
        <translation>Pagina principale del gioco</translation>
    </message>
    <message>
        <source>Otwiera stronę gry w przeglądarce</source>
        <translation>Apre la pagina del gioco nel browser</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>TFormRules</name>
    <message>
        <source>Jak wykonać ruch</source>
        <translation>Come si fa una mossa</translation>
    </message>
    <message>
        <source>Wybór zmienisz, klikając inną kulkę. Ruch, który nie ułożył żadnej linii, sprowadza nowe kulki: trzy kulki z podglądu spadają na losowe wolne pola.</source>
        <translation>Cambi la scelta facendo clic su un’altra biglia. Una mossa che non ha formato nessuna linea porta biglie nuove: le tre biglie dell’anteprima cadono su caselle libere a caso.</translation>
    </message>
    <message>
        <source>Linie i punkty</source>
        <translation>Linee e punti</translation>
    </message>
    <message>
        <source>Pięć lub więcej kulek jednego koloru w rzędzie, w kolumnie albo na ukos znika z planszy, gdy linię ułoży przesunięta kulka. Każda kulka linii jest warta 2 punkty: pięć kulek daje 10 punktów, sześć – 12.</source>
        <translation>Cinque o più biglie di un colore in riga, in colonna o in diagonale spariscono dal tabellone quando la biglia spostata completa la linea. Ogni biglia della linea vale 2 punti: cinque biglie danno 10 punti, sei 12.</translation>
    </message>
    <message>
        <source>Jeśli przesunięta kulka ułoży kilka linii naraz, liczą się kulki wszystkich tych linii, a sama przesunięta kulka raz w każdej z nich. Ruch, który ułożył linię, nie sprowadza nowych kulek.</source>
        <translation>Se la biglia spostata completa più linee insieme, contano le biglie di tutte quelle linee, e la biglia spostata una volta in ognuna. Una mossa che ha formato una linea non porta biglie nuove.</translation>
    </message>
    <message>
        <source>Linia ułożona przez spadające kulki też znika (i może dać bonus), ale nie daje punktów.</source>
        <translation>Anche una linea formata da biglie che cadono sparisce (e può dare un bonus), ma non dà punti.</translation>
    </message>
    <message>
        <source>Czarna kulka pasuje do każdego koloru: przedłuża linie wszystkich kolorów i sama zostaje na planszy, gdy linia znika.</source>
        <translation>La biglia nera va bene con ogni colore: allunga le linee di tutti i colori e resta sul tabellone quando la linea sparisce.</translation>
    </message>
    <message>
        <source>Podgląd</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Podgląd pokazuje trzy kulki, które spadną po następnym ruchu bez linii. Ich kolory znasz z góry, miejsca na planszy są losowe. Gdy zostają mniej niż trzy wolne pola, podgląd pokazuje tylko tyle kulek, ile się zmieści.</source>
        <translation>L’anteprima mostra le tre biglie che cadranno dopo la tua prossima mossa senza linea. I loro colori li conosci in anticipo; i loro posti sul tabellone sono casuali. Quando restano meno di tre caselle libere, l’anteprima mostra solo le biglie che ci stanno ancora.</translation>
    </message>
    <message>
        <source>Bonusy</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>Bonusy zdobywasz, usuwając jednym ruchem wiele kulek naraz (liczą się kulki wszystkich linii razem). Zdobyty bonus zapala swój przycisk w panelu bonusów; kliknij przycisk, aby go użyć. Na poziomie dla dzieci bonusów nie ma.</source>
        <translation>I bonus li ottieni togliendo molte biglie con una sola mossa (le biglie di tutte le linee contano insieme). Un bonus ottenuto accende il suo pulsante nel pannello dei bonus; fai clic sul pulsante per usarlo. Il livello bambini non ha bonus.</translation>
    </message>
    <message>
        <source>Ile kulek – jaki bonus:</source>
        <translation>Quante biglie – quale bonus:</translation>
    </message>
    <message>
        <source>5 – nic; 6 – Losowy; 7 – Inne Kolory; 8 – Dwa Ruchy; 9 – Cofnij Ruch; 10 – Usuń; 11 – Skasuj; 12 – x3; 13 – OOOO; 14 – Czarna; 15 – Losowy, Inne Kolory i Czarna; 16 – do tego Dwa Ruchy, Cofnij Ruch i Usuń; 17 – do tego Skasuj; 18 – do tego x3; 19 i więcej – sam Super Bonus.</source>
        <translation>5 – niente; 6 – Casuale; 7 – Altri colori; 8 – Due mosse; 9 – Annulla mossa; 10 – Rimuovi; 11 – Cancella; 12 – x3; 13 – OOOO; 14 – Nera; 15 – Casuale, Altri colori e Nera; 16 – in più Due mosse, Annulla mossa e Rimuovi; 17 – in più Cancella; 18 – in più x3; 19 e oltre – solo il Super Bonus.</translation>
    </message>
    <message>
        <source>Losowy (?)</source>
        <translation>Casuale (?)</translation>
    </message>
    <message>
        <source>losowanie. Kliknięcie kosztuje 3 punkty bomby (albo tyle, ile ich zostało) i losuje jeden wynik: dobry (bonus, punkty, dodatkowe ??? albo wyczyszczone kolumny lub rzędy) albo zły (utrata punktów, koniec wszystkich bonusów, dodatkowe kulki, zapełnienie planszy, nowa gra albo zegar, który po 3 minutach kończy grę, jeśli następne losowanie go nie zatrzyma).</source>
        <translation>un’estrazione. Un clic costa 3 punti bomba (o quanti ne restano) ed estrae un risultato: buono (un bonus, punti, un altro ??? o colonne o righe svuotate) o cattivo (punti persi, la fine di tutti i bonus, biglie in più, un tabellone pieno, una nuova partita o un orologio che dopo 3 minuti finisce la partita, se l’estrazione successiva non lo ferma).</translation>
    </message>
    <message>
        <source>Szanse rosną z liczbą znaków zapytania: „?” daje dobry wynik mniej więcej raz na pięć losowań, „??” prawie co drugi raz, „???” cztery razy na pięć. Bonus Losowy zdobyty linią, gdy już go masz, dodaje znak zapytania (najwyżej trzy) i 1 punkt bomby. Gdy bomba jest uzbrojona, losować nie można.</source>
        <translation>Le probabilità crescono con il numero di punti interrogativi: «?» dà un buon risultato circa una volta su cinque, «??» quasi una volta su due, «???» quattro volte su cinque. Un bonus Casuale ottenuto con una linea quando ce l’hai già aggiunge un punto interrogativo (al massimo tre) e 1 punto bomba. Mentre la bomba è armata non si può estrarre.</translation>
    </message>
    <message>
        <source>Inne Kolory</source>
        <translation>Altri colori</translation>
    </message>
    <message>
        <source>losuje nowe kulki podglądu. Żadna kulka nie spada i ruch nie mija.</source>
        <translation>estrae nuove biglie per l’anteprima. Nessuna biglia cade e la mossa non passa.</translation>
    </message>
    <message>
        <source>Dwa Ruchy</source>
        <translation>Due mosse</translation>
    </message>
    <message>
        <source>dwa następne zrzuty kulek nie następują: masz dwa ruchy bez nowych kulek.</source>
        <translation>le due prossime cadute di biglie non avvengono: hai due mosse senza biglie nuove.</translation>
    </message>
    <message>
        <source>Cofnij Ruch</source>
        <translation>Annulla mossa</translation>
    </message>
    <message>
        <source>cofa ostatni ruch: plansza, podgląd, punkty i bonusy wracają do stanu sprzed niego. Bomba traci przy tym wszystkie punkty, a Losowy wraca do jednego „?”. Cofnąć można tylko jeden ruch.</source>
        <translation>annulla l’ultima mossa: tabellone, anteprima, punti e bonus tornano com’erano prima. La bomba perde così tutti i punti, e Casuale torna a un solo «?». Si può annullare una sola mossa.</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>usuwa z planszy wszystkie kulki koloru pokazanego obok przycisku. Każda daje 10 punktów (x3 i OOOO je mnożą).</source>
        <translation>toglie dal tabellone tutte le biglie del colore mostrato accanto al pulsante. Ognuna dà 10 punti (x3 e OOOO li moltiplicano).</translation>
    </message>
    <message>
        <source>Skasuj</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>daje 3 kasowania (ich liczba stoi obok przycisku). Kliknij przycisk, a potem dowolną kulkę, także czarną: znika bez punktów i bez nowych kulek. Działa, gdy na planszy są co najmniej dwie kulki; kliknięcie pustego pola nic nie zabiera.</source>
        <translation>dà 3 cancellazioni (il loro numero sta accanto al pulsante). Fai clic sul pulsante e poi su una biglia qualsiasi, anche nera: sparisce senza punti e senza biglie nuove. Funziona quando sul tabellone ci sono almeno due biglie; un clic su una casella vuota non consuma niente.</translation>
    </message>
    <message>
        <source>x3</source>
        <translation>x3</translation>
    </message>
    <message>
        <source>przez 3 minuty wszystkie punkty za linie i za Usuń są mnożone przez 3. Pozostały czas widać obok przycisku.</source>
        <translation>per 3 minuti tutti i punti per le linee e per Rimuovi sono moltiplicati per 3. Il tempo rimasto si vede accanto al pulsante.</translation>
    </message>
    <message>
        <source>OOOO</source>
        <translation>OOOO</translation>
    </message>
    <message>
        <source>przez 30 sekund znikają już linie z czterech kulek, a punkty za linie i za Usuń są mnożone przez 2 (razem z x3 – przez 6).</source>
        <translation>per 30 secondi spariscono già le linee di quattro biglie, e i punti per le linee e per Rimuovi sono moltiplicati per 2 (insieme a x3, per 6).</translation>
    </message>
    <message>
        <source>Czarna</source>
        <translation>Nera</translation>
    </message>
    <message>
        <source>pierwsza i trzecia kulka podglądu stają się czarne i spadną po następnym ruchu bez linii. Czarna kulka nie stanie obok innej czarnej (także na ukos); taki ruch jest odrzucany. Po 3 minutach czarne kulki znikają bez punktów.</source>
        <translation>la prima e la terza biglia dell’anteprima diventano nere e cadono dopo la tua prossima mossa senza linea. Una biglia nera non sta mai accanto a un’altra nera (neanche in diagonale); una mossa così viene rifiutata. Dopo 3 minuti le biglie nere spariscono senza punti.</translation>
    </message>
    <message>
        <source>Przyciski x3, OOOO i Czarna pokazują tylko, że bonus działa; ich kliknięcie nic nie robi (poza sklepem).</source>
        <translation>I pulsanti x3, OOOO e Nera mostrano solo che il bonus è attivo; farci clic non fa niente (tranne nel negozio).</translation>
    </message>
    <message>
        <source>Super Bonus</source>
        <translation>Super Bonus</translation>
    </message>
    <message>
        <source>daje naraz wszystko: 9 punktów bomby, „???”, Inne Kolory, Dwa Ruchy, Cofnij Ruch, x3, Skasuj, OOOO, Usuń i Czarną.</source>
        <translation>dà tutto insieme: 9 punti bomba, «???», Altri colori, Due mosse, Annulla mossa, x3, Cancella, OOOO, Rimuovi e Nera.</translation>
    </message>
    <message>
        <source>Bomba i sklep</source>
        <translation>La bomba e il negozio</translation>
    </message>
    <message>
        <source>Liczba przy bombie to punkty bomby. Dostajesz je, gdy linia da Ci Bonus Losowy, który już masz (1 punkt), a Super Bonus ustawia je na 9. Wydajesz je na losowania (3 punkty), na wystrzały i w sklepie.</source>
        <translation>Il numero accanto alla bomba sono i suoi punti bomba. Li ottieni quando una linea ti dà un bonus Casuale che hai già (1 punto), e il Super Bonus li porta a 9. Li spendi in estrazioni (3 punti), in spari e nel negozio.</translation>
    </message>
    <message>
        <source>Uzbrojenie:</source>
        <translation>Armare:</translation>
    </message>
    <message>
        <source>pierwsze kliknięcie bomby kosztuje 1 punkt i losuje kolor spośród kulek na planszy (widać go obok bomby). Z ostatnim punktem bomba uzbraja się za darmo, z kolorem poprzedniego losowania.</source>
        <translation>il primo clic sulla bomba costa 1 punto ed estrae un colore fra le biglie del tabellone (si vede accanto alla bomba). Con l’ultimo punto la bomba si arma gratis, con il colore dell’estrazione precedente.</translation>
    </message>
    <message>
        <source>Wystrzał:</source>
        <translation>Sparo:</translation>
    </message>
    <message>
        <source>kliknij pole na planszy. Bomba usuwa kulki wylosowanego koloru w tym polu i dalej, krok po kroku, w prawo, w lewo, w górę i w dół; inne kulki przeskakuje. Każdy krok kosztuje 1 punkt bomby i daje 10 punktów. Kroków jest tyle, ile punktów, ale najwyżej od 4 (środek planszy) do 8, zależnie od pola. Wystrzał zabiera też Bonus Losowy.</source>
        <translation>fai clic su una casella del tabellone. La bomba toglie le biglie del colore estratto in quella casella e oltre, passo dopo passo, a destra, a sinistra, in su e in giù; le altre biglie le salta. Ogni passo costa 1 punto bomba e dà 10 punti. I passi sono tanti quanti i punti, ma al massimo da 4 (il centro del tabellone) a 8, secondo la casella. Uno sparo toglie anche il bonus Casuale.</translation>
    </message>
    <message>
        <source>Sklep:</source>
        <translation>Negozio:</translation>
    </message>
    <message>
        <source>drugie kliknięcie uzbrojonej bomby losuje kolor od nowa (za darmo) i otwiera sklep: zapalają się przyciski bonusów, których nie masz, a na które starczy punktów, i kursor nad planszą zmienia się w strzałki. Kliknięcie takiego przycisku kupuje bonus, zamyka sklep i rozbraja bombę; podpowiedź przycisku podaje cenę. Kliknięcie planszy przy otwartym sklepie jest wystrzałem.</source>
        <translation>un secondo clic sulla bomba armata estrae di nuovo il colore (gratis) e apre il negozio: si accendono i pulsanti dei bonus che non hai e che puoi permetterti, e il puntatore sopra il tabellone diventa frecce. Un clic su uno di questi pulsanti compra il bonus, chiude il negozio e disarma la bomba; il suggerimento del pulsante indica il prezzo. Un clic sul tabellone con il negozio aperto è uno sparo.</translation>
    </message>
    <message>
        <source>Ceny w punktach bomby:</source>
        <translation>Prezzi in punti bomba:</translation>
    </message>
    <message>
        <source>Inne Kolory 10, Dwa Ruchy 11, Cofnij Ruch 12, Usuń 13, Skasuj 14, x3 15, OOOO 16, Czarna 17. Uzbrojenie kosztowało już 1 punkt: aby kupić Inne Kolory, potrzebujesz 11 punktów przed pierwszym kliknięciem. Losowego, bomby i Super Bonusu kupić nie można.</source>
        <translation>Altri colori 10, Due mosse 11, Annulla mossa 12, Rimuovi 13, Cancella 14, x3 15, OOOO 16, Nera 17. Armare è già costato 1 punto: per comprare Altri colori ti servono 11 punti prima del primo clic. Casuale, la bomba e il Super Bonus non si possono comprare.</translation>
    </message>
    <message>
        <source>Poziomy i zegar</source>
        <translation>Livelli e orologio</translation>
    </message>
    <message>
        <source>Poziom wybierasz trzema małymi przyciskami poziomu w oknie gry albo w oknie gracza. Wybór poziomu zaczyna nową grę.</source>
        <translation>Il livello lo scegli con i tre piccoli pulsanti di livello nella finestra del gioco o nella finestra del giocatore. Scegliere un livello comincia una nuova partita.</translation>
    </message>
    <message>
        <source>Normalny:</source>
        <translation>Normale:</translation>
    </message>
    <message>
        <source>7 kolorów kulek i wszystkie bonusy.</source>
        <translation>7 colori di biglie e tutti i bonus.</translation>
    </message>
    <message>
        <source>Treningowy:</source>
        <translation>Allenamento:</translation>
    </message>
    <message>
        <source>Dla dzieci:</source>
        <translation>Bambini:</translation>
    </message>
    <message>
        <source>3 kolory kulek, bez bonusów i bez zegara.</source>
        <translation>3 colori di biglie, niente bonus e niente orologio.</translation>
    </message>
    <message>
        <source>Na poziomie normalnym zegar włącza tylko losowanie (3 minuty); następne losowanie go zatrzymuje.</source>
        <translation>Al livello normale solo un’estrazione avvia l’orologio (3 minuti); l’estrazione successiva lo ferma.</translation>
    </message>
    <message>
        <source>Wyniki i lista Online</source>
        <translation>Punteggi e lista Online</translation>
    </message>
    <message>
        <source>Obok planszy jest lista dziesięciu wyników w jednym z trzech widoków, wybieranych przyciskami nad nią. Podświetlony wiersz pokazuje miejsce, które zajmuje teraz Twój wynik.</source>
        <translation>Accanto al tabellone c’è una lista di dieci risultati in una di tre viste, scelte con i pulsanti sopra. La riga evidenziata mostra il posto che occupa ora il tuo punteggio.</translation>
    </message>
    <message>
        <source>Twoje imię:</source>
        <translation>Il tuo nome:</translation>
    </message>
    <message>
        <source>Twoje dziesięć najlepszych wyników z datą i liczbą kolorów. Każdy z czterech graczy ma własną tabelę i własną zapisaną grę.</source>
        <translation>i tuoi dieci risultati migliori con la data e il numero di colori. Ciascuno dei quattro giocatori ha una tabella sua e una partita salvata sua.</translation>
    </message>
    <message>
        <source>ALL:</source>
        <translation>ALL:</translation>
    </message>
    <message>
        <source>dziesięć najlepszych wyników wszystkich graczy tego komputera.</source>
        <translation>i dieci risultati migliori di tutti i giocatori di questo computer.</translation>
    </message>
    <message>
        <source>Online:</source>
        <translation>Online:</translation>
    </message>
    <message>
        <source>dziesięć wierszy światowej listy na Twoim poziomie wokół miejsca Twojego wyniku, z flagami krajów, a pod listą liczba graczy online. Gdy serwer nie odpowiada, lista pokazuje widok ALL.</source>
        <translation>dieci righe della classifica mondiale al tuo livello intorno al posto del tuo punteggio, con le bandiere dei paesi, e sotto la lista il numero di giocatori online. Quando il server non risponde, la lista mostra la vista ALL.</translation>
    </message>
    <message>
        <source>Gdy gra się kończy (także nowa gra zaczęta przyciskiem), wynik lepszy od któregoś z Twoich dziesięciu trafia do Twojej tabeli. Tabele wyczyścisz w ustawieniach, całe albo dla jednej liczby kolorów.</source>
        <translation>Quando una partita finisce (anche una nuova partita cominciata con il pulsante), un punteggio migliore di uno dei tuoi dieci entra nella tua tabella. Le tabelle le svuoti nelle impostazioni, tutte o per un numero di colori.</translation>
    </message>
    <message>
        <source>Kliknięcie listy otwiera w przeglądarce światową listę dla Twojego kraju i poziomu. Przycisk wysyłania w ustawieniach wysyła na nią Twoje najlepsze wyniki: pierwsze miejsca Twojej tabeli, po jednym na poziom.</source>
        <translation>Un clic sulla lista apre nel browser la classifica mondiale del tuo paese e del tuo livello. Il pulsante di invio nelle impostazioni ci manda i tuoi risultati migliori: i primi posti della tua tabella, uno per livello.</translation>
    </message>
    <message>
        <source>Klawisze</source>
        <translation>Tasti</translation>
    </message>
    <message>
        <source>Strzałki</source>
        <translation>Frecce</translation>
    </message>
    <message>
        <source>pokazują i przesuwają ramkę na planszy.</source>
        <translation>mostrano e spostano la cornice sul tabellone.</translation>
    </message>
    <message>
        <source>Spacja, Enter</source>
        <translation>Spazio, Invio</translation>
    </message>
    <message>
        <source>klikają pole w ramce.</source>
        <translation>fanno clic sulla casella nella cornice.</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>ukrywa ramkę; w tym oknie zamyka okno.</source>
        <translation>nasconde la cornice; in questa finestra chiude la finestra.</translation>
    </message>
    <message>
        <source>F1, przycisk ?</source>
        <translation>F1, pulsante ?</translation>
    </message>
    <message>
        <source>otwierają to okno z zasadami.</source>
        <translation>aprono questa finestra con le regole.</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>zaczyna nową grę.</source>
        <translation>comincia una nuova partita.</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>zamyka grę.</source>
        <translation>chiude il gioco.</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>włącza i wyłącza pełny ekran.</source>
        <translation>attiva e disattiva lo schermo intero.</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>pokazuje liczbę klatek na sekundę.</source>
        <translation>mostra i fotogrammi al secondo.</translation>
    </message>
    <message>
        <source>Marblix – Zasady gry</source>
        <translation>Marblix – Regole del gioco</translation>
    </message>
    <message>
        <source>Zasady gry</source>
        <translation>Regole del gioco</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Plansza ma 9 × 9 pól. Kliknij kulkę, aby ją wybrać (zacznie się kołysać), a potem kliknij puste pole. Kulka przejdzie tam, jeśli prowadzi do niego wolna droga: w górę, w dół, w lewo lub w prawo, nigdy na ukos i nigdy przez inne kulki. Gdy drogi nie ma, usłyszysz sygnał błędu i zobaczysz czerwony znak na polu i na kulce, a kulka zostaje na miejscu i nadal jest wybrana. Bardzo długie, kręte drogi gra czasem odrzuca.</source>
        <translation>Il tabellone ha 9 × 9 caselle. Fai clic su una biglia per sceglierla (comincia a dondolare) e poi su una casella vuota. La biglia ci va se un percorso libero la raggiunge: in su, in giù, a sinistra o a destra, mai in diagonale e mai attraverso altre biglie. Se il percorso non c’è, senti il suono di errore e vedi un segno rosso sulla casella e sulla biglia; la biglia resta al suo posto e resta scelta. Il gioco a volte rifiuta percorsi molto lunghi e tortuosi.</translation>
    </message>
    <message>
        <source>Gra kończy się, gdy na planszy nie zostaje żadne wolne pole. Pełna plansza zostaje wtedy chwilę z wynikiem i jego miejscem w tabeli; kliknięcie, klawisz albo cztery sekundy zaczynają nową grę. Nową grę zaczyna też przycisk Restart (Ctrl+N); gdy gra ma punkty albo bonusy, najpierw pyta, czy ją zakończyć.</source>
        <translation>La partita finisce quando sul tabellone non resta nessuna casella libera. Il tabellone pieno resta allora un momento con il tuo punteggio e il suo posto nella tabella; un clic, un tasto o quattro secondi cominciano una nuova partita. Anche il pulsante Restart (Ctrl+N) comincia una nuova partita; se la partita ha punti o bonus, prima chiede se finirla.</translation>
    </message>
    <message>
        <source>5 kolorów kulek i bonusy, a gra trwa 10 minut. Zegar w lewym górnym rogu okna odlicza czas (stoi, gdy czytasz zasady), przez ostatnie 10 sekund pika, a gdy czas minie, gra się kończy. Losowania tu nie ma: kliknięcie przycisku Losowy zabiera 3 punkty bomby i nic nie daje, a Bonus Losowy zdobyty linią dodaje tylko punkt bomby.</source>
        <translation>5 colori di biglie e bonus, e una partita dura 10 minuti. L’orologio in alto a sinistra nella finestra conta alla rovescia (si ferma mentre leggi le regole), suona negli ultimi 10 secondi e, quando il tempo finisce, la partita finisce. Qui non ci sono estrazioni: un clic sul pulsante Casuale toglie 3 punti bomba e non dà niente, e un bonus Casuale ottenuto con una linea aggiunge solo un punto bomba.</translation>
    </message>
</context>
<context>
    <name>TFormUser</name>
    <message>
        <source>Wybierz Gracza</source>
        <translation>Scegli il giocatore</translation>
    </message>
    <message>
        <source>Włączaj! już chce grać!</source>
        <translation>Accendi! Voglio giocare!</translation>
    </message>
    <message>
        <source>Imię gracza</source>
        <translation>Nome del giocatore</translation>
    </message>
    <message>
        <source>Rok urodzenia</source>
        <translation>Anno di nascita</translation>
    </message>
    <message>
        <source>Kraj</source>
        <translation>Paese</translation>
    </message>
    <message>
        <source>Zdjęcie gracza</source>
        <translation>Foto del giocatore</translation>
    </message>
    <message>
        <source>Kliknij, aby wybrać inne zdjęcie</source>
        <translation>Fai clic per scegliere un’altra foto</translation>
    </message>
    <message>
        <source>Graj</source>
        <translation>Gioca</translation>
    </message>
    <message>
        <source>Ustawienia</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Zamknij i graj</source>
        <translation>Chiudi e gioca</translation>
    </message>
    <message>
        <source>Poziom normalny (7 kolorów kulek, bonusy)</source>
        <translation>Livello normale (7 colori di biglie, bonus)</translation>
    </message>
    <message>
        <source>Poziom treningowy (5 kolorów kulek, gra 10 minut)</source>
        <translation>Livello allenamento (5 colori di biglie, partita di 10 minuti)</translation>
    </message>
    <message>
        <source>Poziom dla dzieci (3 kolory kulek, brak bonusów)</source>
        <translation>Livello bambini (3 colori di biglie, niente bonus)</translation>
    </message>
</context>
<context>
    <name>TFrmSet</name>
    <message>
        <source>Język:</source>
        <translation>Lingua:</translation>
    </message>
    <message>
        <source>Język gry</source>
        <translation>Lingua del gioco</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Marblix – Ustawienia</source>
        <translation>Marblix – Impostazioni</translation>
    </message>
    <message>
        <source>Szybkość kulek</source>
        <translation>Velocità delle biglie</translation>
    </message>
    <message>
        <source>Wybierz kulki</source>
        <translation>Scegli le biglie</translation>
    </message>
    <message>
        <source>Wybierz skórkę</source>
        <translation>Scegli lo skin</translation>
    </message>
    <message>
        <source>WBUDOWANE</source>
        <translation>INTEGRATE</translation>
    </message>
    <message>
        <source>Dźwięk włączony / wyłączony</source>
        <translation>Audio sì / no</translation>
    </message>
    <message>
        <source>Włącz, jeśli znikające kulki migają</source>
        <translation>Attivalo se le biglie che spariscono sfarfallano</translation>
    </message>
    <message>
        <source>Problem z Grafiką!</source>
        <translation>Problema grafico!</translation>
    </message>
    <message>
        <source>Kasuj wyniki gry na 7 kolorów kulek</source>
        <translation>Cancella i punteggi del gioco con 7 colori di biglie</translation>
    </message>
    <message>
        <source>Kasuj wyniki gry na 5 kolorów kulek</source>
        <translation>Cancella i punteggi del gioco con 5 colori di biglie</translation>
    </message>
    <message>
        <source>Kasuj wyniki gry na 3 kolory kulek</source>
        <translation>Cancella i punteggi del gioco con 3 colori di biglie</translation>
    </message>
    <message>
        <source>Kasuj wszystkie wyniki</source>
        <translation>Cancella tutti i punteggi</translation>
    </message>
    <message>
        <source>Wyślij swoje najlepsze wyniki</source>
        <translation>Invia i tuoi punteggi migliori</translation>
    </message>
    <message>
        <source>Wyślij moje wyniki na Top Liste Internetową!</source>
        <translation>Invia i miei punteggi alla Top List su Internet!</translation>
    </message>
    <message>
        <source>O grze Marblix</source>
        <translation>Informazioni su Marblix</translation>
    </message>
    <message>
        <source>Schowaj się bo idzie szef !</source>
        <translation>Nasconditi, arriva il capo!</translation>
    </message>
    <message>
        <source>Gotowe - wracam do gry</source>
        <translation>Fatto - torno al gioco</translation>
    </message>
    <message>
        <source>Skórka &quot;%1&quot;, wiersz %2:
%3</source>
        <translation>Skin «%1», riga %2:
%3</translation>
    </message>
    <message>
        <source>Kulki</source>
        <translation>Biglie</translation>
    </message>
    <message>
        <source>Skórka</source>
        <translation>Skin</translation>
    </message>
    <message>
        <source>Szybkość kulek: %1</source>
        <translation>Velocità delle biglie: %1</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Skasuj</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Nie kasuj</source>
        <translation>Non cancellare</translation>
    </message>
    <message>
        <source>Skasować wyniki gracza %1 z poziomu normalnego (7 kolorów kulek)?</source>
        <translation>Cancellare i punteggi di %1 del livello normale (7 colori di biglie)?</translation>
    </message>
    <message>
        <source>Skasować wyniki gracza %1 z poziomu treningowego (5 kolorów kulek)?</source>
        <translation>Cancellare i punteggi di %1 del livello allenamento (5 colori di biglie)?</translation>
    </message>
    <message>
        <source>Skasować wyniki gracza %1 z poziomu dla dzieci (3 kolory kulek)?</source>
        <translation>Cancellare i punteggi di %1 del livello bambini (3 colori di biglie)?</translation>
    </message>
    <message>
        <source>Skasować wszystkie wyniki gracza %1?</source>
        <translation>Cancellare tutti i punteggi di %1?</translation>
    </message>
    <message>
        <source>Zniknie cała jego tabela dziesięciu najlepszych wyników, ze wszystkich poziomów. Tego nie da się cofnąć.</source>
        <translation>Sparisce tutta la sua tabella dei dieci risultati migliori, di tutti i livelli. Non si può annullare.</translation>
    </message>
    <message>
        <source>Wyniki z pozostałych poziomów zostają. Tego nie da się cofnąć.</source>
        <translation>I punteggi degli altri livelli restano. Non si può annullare.</translation>
    </message>
</context>
</TS>
