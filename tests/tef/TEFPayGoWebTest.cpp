// The PayGo Web client against the project's scripted stand-in of the library: initialisation and the version
// check, payments and their amounts, cancellation, the pending transaction the library reports, the data requests
// answered through the events, the answer's installments and vouchers, and card data kept out of logs and backups.

#include "DuplosTEF.h"

#include "tef/VUVuTEFPGWebCodigos.h"

#include "framework/data/ValoresRegistro.h"
#include "tests/support/CaminhosTeste.h"

#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tavoren;
using namespace tavoren::pgweb;
using tavoren::test::ImpressoraTEF;

namespace {

QString biblioteca(const char* caminho) { return tavoren::test::CaminhoCompilacao(caminho); }

// The stand-in's own entry points: the script and the record of calls. Each call opens the library again (a load
// that is never undone), so the client's own unloading never leaves a stale entry point here.
class PGWebDuplo {
public:
    explicit PGWebDuplo(const QString& arquivo) : m_arquivo(arquivo) {}
    void Roteiro(const QStringList& linhas)
    {
        funcao<void (*)(const char*)>("Duplo_Roteiro")(linhas.join(u'\n').toLatin1().constData());
    }
    // One entry for each call. Skipping empty parts makes an empty record an empty list instead of
    // a list with one empty text.
    QStringList Registro() const
    {
        return QString::fromLatin1(funcao<const char* (*)()>("Duplo_Registro")()).split(u'\n', Qt::SkipEmptyParts);
    }
    // The parameters the client sent, as code and value: 13 is the length of "PW_iAddParam|", so
    // "PW_iAddParam|37|1000" becomes "37|1000".
    QStringList Parametros() const
    {
        QStringList r;
        for (const QString& l : Registro())
            if (l.startsWith(QLatin1String("PW_iAddParam|")))
                r << l.mid(13);
        return r;
    }
    // Resolving gives null when the library or a name in it is missing. The fixture asserts this
    // before the other methods call through those pointers.
    bool ok() const { return funcao<void*>("Duplo_Roteiro") && funcao<void*>("Duplo_Registro"); }

private:
    template <class F>
    F funcao(const char* nome) const
    {
        QLibrary l(m_arquivo);
        l.load();
        return reinterpret_cast<F>(l.resolve(nome));
    }
    QString m_arquivo;
};

// What the operator is asked and answers: menus by item, fields by text ("!" cancels).
struct Operador {
    // Both lists are queues taken from the front. An empty one cancels, so a request the test did
    // not foresee ends the operation instead of being asked again and again.
    QList<int> itens;
    QStringList respostas;
    // What the operator was shown, in order; titles of menus and of fields share one list.
    QStringList titulos, mascaras, mensagens;

    // The handlers hold this object's address, not its contents: assigning new queues to the same
    // object later changes the answers they give.
    void Ligar(TVUVuTEFPGWebAPI& api)
    {
        api.OnExibeMenu = [this](const QString& titulo, const QStringList&, int& item, bool& cancelado) {
            titulos << titulo;
            if (itens.isEmpty())
                cancelado = true;
            else
                item = itens.takeFirst();
        };
        api.OnObtemCampo = [this](const TVUVuTEFPGWebAPIDefinicaoCampo& d, QString& resposta, bool&, bool& cancelado) {
            titulos << d.Titulo;
            mascaras << d.MascaraDeCaptura;
            const QString r = respostas.isEmpty() ? QStringLiteral("!") : respostas.takeFirst();
            cancelado = r == QLatin1String("!");
            resposta = r;
        };
        // Recorded as terminal, text and milliseconds, for example "1:DIFERENTE:5000". Empty texts
        // are dropped.
        api.OnExibeMensagem = [this](const QString& m, TVUVuTEFPGWebAPITerminalMensagem t, int ms) {
            if (!m.isEmpty())
                mensagens << QStringLiteral("%1:%2:%3").arg(int(t)).arg(m).arg(ms);
        };
        // Leaves the cancel flag alone, so the wait for the pin-pad goes on until the scripted
        // events end it.
        api.OnAguardaPinPad = [](TVUVuTEFPGWebAPIOperacaoPinPad, bool&) {};
    }
};

QString linha(uint16_t codigo, const QString& valor) { return QStringLiteral("res|%1|%2").arg(codigo).arg(valor); }

// An approved sale: the library's keys, a voucher for each copy and a confirmation asked for.
QStringList aprovada(const QStringList& extras = {})
{
    // The extras go in before "fim|0", which ends the transaction. The voucher's line break is
    // written as the two characters \n, because a real line feed would split the script line in
    // two.
    return QStringList{linha(PWINFO_AUTHSYST, QStringLiteral("REDE")),   linha(PWINFO_AUTEXTREF, QStringLiteral("777")),
                       linha(PWINFO_AUTLOCREF, QStringLiteral("LOC1")),  linha(PWINFO_REQNUM, QStringLiteral("55")),
                       linha(PWINFO_VIRTMERCH, QStringLiteral("VM")),    linha(PWINFO_CNFREQ, QStringLiteral("1")),
                       linha(PWINFO_RCPTFULL, QStringLiteral("COMPROVANTE\\nLINHA 2")),
                       linha(PWINFO_RESULTMSG, QStringLiteral("APROVADA"))}
           + extras + QStringList{QStringLiteral("fim|0")};
}

class TEFPayGoWebTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        GravarValorRegistro(QLatin1String(kConfiguracaoBibliotecaPGWeb), biblioteca(TAVOREN_PGWEBLIB_DUPLO));
        ASSERT_TRUE(duplo.ok());
        impressora.Ligar(tef);
        tef.SetPathBackup(pasta.filePath(QStringLiteral("backup")));
        tef.SetArqLOG(pasta.filePath(QStringLiteral("logtef.txt")));
        api().DiretorioTrabalho = pasta.filePath(QStringLiteral("PGWeb"));
        operador.Ligar(api());
    }
    void TearDown() override { GravarValorRegistro(QLatin1String(kConfiguracaoBibliotecaPGWeb), QString()); }

    TVUVuTEFPGWebAPI& api() { return tef.TEFPayGoWeb.API(); }
    // The script goes in first because the start itself reads from it, for instance the version
    // and the result of the initialisation.
    void inicializar(const QStringList& roteiro = {})
    {
        duplo.Roteiro(roteiro);
        tef.Inicializar(gpPayGoWeb);
    }
    // A file that cannot be read gives empty text, so a test that looks for the absence of
    // something must first make sure the text is not empty.
    QString arquivo(const QString& nome) const
    {
        QFile f(nome);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    QStringList backups() const
    {
        return QDir(pasta.filePath(QStringLiteral("backup"))).entryList({QStringLiteral("*.tef")}, QDir::Files);
    }

    QTemporaryDir pasta;
    PGWebDuplo duplo{biblioteca(TAVOREN_PGWEBLIB_DUPLO)};
    TVUVuTEFD tef;
    ImpressoraTEF impressora;
    Operador operador;
};

// Each row starts a component of its own, with the library scripted for one outcome of the
// initialisation.
TEST_F(TEFPayGoWebTest, InitialisationAcceptsInvcallAndRefusesAnOldLibrary)
{
    const QString lib = biblioteca(TAVOREN_PGWEBLIB_DUPLO);
    struct Caso {
        const char* nome;
        QStringList roteiro;
        QString erro;
        bool eventos = true;
        QString arquivo;
    } casos[] = {
        {"INVCALL", {QStringLiteral("init|-2494")}, {}},
        {"newer", {QStringLiteral("versao|0004.0000.0100.0000")}, {}},
        {"old", {QStringLiteral("versao|0004.0000.0082.0002")},
         QStringLiteral("Biblioteca %1 tem versão 0004.0000.0082.0002, inferior a 0004.0000.0082.0003").arg(lib)},
        {"write error", {QStringLiteral("init|-2485")},
         QStringLiteral("Falha de gravação no diretório ") + pasta.filePath(QStringLiteral("PGWeb"))},
        {"no events", {}, QStringLiteral("Evento OnObtemCampo não atribuido"), false},
        {"without PW_End", {}, {}, true, biblioteca(TAVOREN_PGWEBLIB_SEM_END)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Written before the component is built and put back at the end of the row, so the next
        // row starts from the usual library.
        if (!c.arquivo.isEmpty())
            GravarValorRegistro(QLatin1String(kConfiguracaoBibliotecaPGWeb), c.arquivo);
        TVUVuTEFD t;
        impressora.Ligar(t);
        t.SetPathBackup(pasta.filePath(QStringLiteral("backup")));
        t.TEFPayGoWeb.API().DiretorioTrabalho = pasta.filePath(QStringLiteral("PGWeb"));
        if (c.eventos)
            operador.Ligar(t.TEFPayGoWeb.API());
        // The script must reach the library file this row loads; the one without PW_End keeps a
        // script of its own.
        PGWebDuplo d(c.arquivo.isEmpty() ? lib : c.arquivo);
        d.Roteiro(c.roteiro);
        QString erro;
        try {
            t.Inicializar(gpPayGoWeb);
        } catch (const EVUVuTEFErro& e) {
            erro = e.Mensagem();
        }
        EXPECT_EQ(erro, c.erro);
        EXPECT_EQ(t.Inicializado(gpPayGoWeb), c.erro.isEmpty());
        if (c.erro.isEmpty()) {
            // Looked at while the client runs and again after it stops: stopping must not lift the
            // ban on updating.
            EXPECT_EQ(qEnvironmentVariable("PGWebLibPermiteAtualiza"), QStringLiteral("False"));
            t.DesInicializar(gpPayGoWeb);
            // The library may not replace itself unless a setting allows it.
            EXPECT_EQ(qEnvironmentVariable("PGWebLibPermiteAtualiza"), QStringLiteral("False"));
            EXPECT_EQ(LerValorRegistro(QStringLiteral("Environment/PGWebLibPermiteAtualiza")), QStringLiteral("False"));
        }
        GravarValorRegistro(QLatin1String(kConfiguracaoBibliotecaPGWeb), lib);
    }
    // Updating is off in an API object nobody has configured.
    EXPECT_FALSE(TVUVuTEFPGWebAPI().PermitirAtualizacaoLib);
}

// Pays a coupon in full with each amount and follows it through the parameters sent, the voucher
// and the confirmation.
TEST_F(TEFPayGoWebTest, APaymentSendsItsAmountInCentsAndIsConfirmedWithTheLibrarysKeys)
{
    struct Caso {
        double valor, cupom;
        // Fractions of a cent are cut off, not rounded: 12.345 is sent as 1234, which pays the
        // coupon of 12,34 exactly.
        const char* centavos;
    } casos[] = {{10.00, 10.00, "1000"}, {12.345, 12.34, "1234"}};
    inicializar();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.centavos);
        impressora.AbrirCupom(c.cupom);
        duplo.Roteiro(aprovada());
        ASSERT_TRUE(tef.TEFPayGoWeb.CRT(c.valor, QStringLiteral("01"), QStringLiteral("123")));
        const QStringList p = duplo.Parametros();
        // 37 is the amount in cents and 40 the document number given to CRT. 38 is the currency,
        // 986 being the ISO 4217 number of the real.
        EXPECT_TRUE(p.contains(QStringLiteral("37|") + QLatin1String(c.centavos)));
        EXPECT_TRUE(p.contains(QStringLiteral("39|2")));
        EXPECT_TRUE(p.contains(QStringLiteral("38|986")));
        EXPECT_TRUE(p.contains(QStringLiteral("40|123")));
        EXPECT_TRUE(p.contains(QStringLiteral("36|399")));  // the automation's capabilities at the defaults
        // The sale was paid: its voucher printed and the transaction confirmed with the library's keys.
        EXPECT_TRUE(duplo.Registro().contains(QStringLiteral("PW_iConfirmation|289|55|LOC1|777|VM|REDE")));
        EXPECT_TRUE(impressora.eventos.contains(QStringLiteral("Via:trVinculado:1:COMPROVANTE/LINHA 2")));
        EXPECT_TRUE(backups().isEmpty());
    }
}

// The library ends the payment with -2491, which PWRETToString names PWRET_CANCEL. The operator
// sees the library's own text and nothing is left pending.
TEST_F(TEFPayGoWebTest, ACancelledTransactionTellsTheOperatorAndKeepsItsCode)
{
    inicializar();
    impressora.AbrirCupom(50);
    duplo.Roteiro({linha(PWINFO_CNCDSPMSG, QStringLiteral("OPERACAO CANCELADA")), QStringLiteral("fim|-2491")});
    EXPECT_FALSE(tef.TEFPayGoWeb.CRT(50, QStringLiteral("01")));
    // The return code is kept among the transaction's data under code 0, so the reason can still
    // be read after the failure.
    EXPECT_TRUE(api().DadosDaTransacao.contains(QStringLiteral("0=-2491")));
    EXPECT_TRUE(operador.mensagens.contains(QStringLiteral("1:OPERACAO CANCELADA:5000")));
    EXPECT_EQ(tef.RespostasPendentes().Count(), 0);
    EXPECT_FALSE(tef.Resp().GetTransacaoAprovada());
}

// The library answers -2599 when an earlier transaction is unsettled, and describes that one under
// the PND codes. ADM itself returns false, but the earlier transaction is settled within the same
// call.
TEST_F(TEFPayGoWebTest, APendingTransactionTheLibraryReportsIsConfirmedOrUndone)
{
    const QStringList pendente{linha(PWINFO_PNDAUTHSYST, QStringLiteral("REDE")),
                               linha(PWINFO_PNDVIRTMERCH, QStringLiteral("VM")),
                               linha(PWINFO_PNDREQNUM, QStringLiteral("123")),
                               linha(PWINFO_PNDAUTLOCREF, QStringLiteral("LOC")),
                               linha(PWINFO_PNDAUTEXTREF, QStringLiteral("EXT")), QStringLiteral("fim|-2599")};
    inicializar();
    duplo.Roteiro(pendente);
    EXPECT_FALSE(tef.TEFPayGoWeb.ADM());
    EXPECT_TRUE(duplo.Registro().contains(QStringLiteral("PW_iConfirmation|12833|123|LOC|EXT|VM|REDE")));

    // The setting alone decides: the same script leads to 12833 when it is on and to 12849 when it
    // is off, with identical keys.
    api().ConfirmarTransacoesPendentes = false;
    duplo.Roteiro(pendente);
    EXPECT_FALSE(tef.TEFPayGoWeb.ADM());
    EXPECT_TRUE(duplo.Registro().contains(QStringLiteral("PW_iConfirmation|12849|123|LOC|EXT|VM|REDE")));
}

// Each row scripts one request of the library inside an ADM, with the answers the operator gives,
// and compares what was sent back and what was shown.
TEST_F(TEFPayGoWebTest, DataRequestsAreAnsweredThroughTheEventsAndChecked)
{
    struct Caso {
        const char* nome;
        QStringList pedido;
        // Menu positions count from 0 and the option's value is sent, not its position: position 1
        // of the values 1,2 sends 59|2. Both -1 and 2 lie outside the two options and fail the
        // transaction.
        QList<int> itens;
        // Typed texts in order. In the double typing 4 does not match 3, so the confirmation is
        // asked again until 3 comes. The maximum is inclusive: 101 is refused, 100 sent. "abc" is
        // treated as below the minimum. For month and year, 1329 has no such month and 129 is too
        // short, while 12/29 is sent as 1229.
        QStringList respostas;
        bool aprovada;
        QStringList parametros;  // sent back for the request
        QStringList titulos, mensagens;
        // Decides what a card read cancelled at the pin-pad (-2491) leads to: with it on, number
        // and expiry are asked from the operator; with it off, the transaction fails without a
        // question.
        bool cartaoDigitadoAposCancelar = false;
    } casos[] = {
        {"menu answered -1", {"pede|id=59;tipo=1;prompt=FORMA;textos=A,B;valores=1,2"}, {-1}, {}, false, {}, {"FORMA"}, {}},
        {"menu answered past its options", {"pede|id=59;tipo=1;prompt=FORMA;textos=A,B;valores=1,2"}, {2}, {}, false,
         {}, {"FORMA"}, {}},
        {"menu", {"pede|id=59;tipo=1;prompt=FORMA;textos=A,B;valores=1,2"}, {1}, {}, true, {"59|2"}, {"FORMA"}, {}},
        {"double typing",
         {"pede|id=70;tipo=2;prompt=PARCELAS;val=6;msgconf=CONFIRME;msgval=DIFERENTE"}, {}, {"3", "4", "3"}, true,
         {"70|3"}, {"PARCELAS", "CONFIRME", "CONFIRME"}, {"1:DIFERENTE:5000"}},
        {"above the maximum",
         {"pede|id=70;tipo=2;prompt=N;entrada=1;vmax=100;msgmaior=MAIOR"}, {}, {"101", "100"}, true, {"70|100"},
         {"N", "N"}, {"1:MAIOR:5000"}},
        {"not a number under a minimum",
         {"pede|id=70;tipo=2;prompt=N;entrada=1;vmin=1;msgmenor=MENOR"}, {}, {"abc", "5"}, true, {"70|5"},
         {"N", "N"}, {"1:MENOR:5000"}},
        {"month and year",
         {"pede|id=70;tipo=2;prompt=VALIDADE;val=4;msgval=INVALIDA"}, {}, {"1329", "129", "12/29"}, true,
         {"70|1229"}, {"VALIDADE", "VALIDADE", "VALIDADE"}, {"1:INVALIDA:5000", "1:INVALIDA:5000"}},
        {"typed card after a cancelled read",
         {"pede|id=193;tipo=3;prompt=CARTAO;cartao=3;venc=0", "pp|0", "evento|-2491"}, {},
         {"4111111111111111", "1229"}, true, {"193|4111111111111111", "194|1229"},
         {"CARTAO", "VENCIMENTO CARTAO"}, {}, true},
        {"cancelled read without the typed card", {"pede|id=193;tipo=3;prompt=CARTAO;cartao=3;venc=0", "pp|0",
                                                  "evento|-2491"},
         {}, {}, false, {}, {}, {}},
    };
    inicializar();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // New queues and empty records for the row; answers left over from the previous one would
        // be given to the wrong question.
        operador = Operador{c.itens, c.respostas, {}, {}, {}};
        operador.Ligar(api());
        api().PerguntarCartaoDigitadoAposCancelarLeitura = c.cartaoDigitadoAposCancelar;
        duplo.Roteiro(c.pedido + QStringList{QStringLiteral("res|66|OK"), QStringLiteral("fim|0")});
        EXPECT_EQ(tef.TEFPayGoWeb.ADM(), c.aprovada);
        // The record also holds parameters the operation sends on its own account, so only the
        // codes used by the table's requests are kept.
        QStringList enviados;
        for (const QString& p : duplo.Parametros())
            if (p.startsWith(QLatin1String("59|")) || p.startsWith(QLatin1String("70|"))
                || p.startsWith(QLatin1String("193|")) || p.startsWith(QLatin1String("194|")))
                enviados << p;
        EXPECT_EQ(enviados, c.parametros);
        EXPECT_EQ(operador.titulos, c.titulos);
        // Keeps the messages shown for 5000 ms, apart from those containing "Operation"; they are
        // compared only in the rows that end approved.
        QStringList avisos;
        for (const QString& m : operador.mensagens)
            if (m.endsWith(QLatin1String(":5000")) && !m.contains(QLatin1String("Operation")))
                avisos << m;
        if (c.aprovada) {
            EXPECT_EQ(avisos, c.mensagens);
        }
        if (c.cartaoDigitadoAposCancelar) {
            // The expiry date is the last field asked, and its mask takes two digits, a slash and
            // two digits.
            EXPECT_EQ(operador.mascaras.last(), QStringLiteral("@@/@@"));
        }
    }
}

// Both halves fill a response object directly, without the library, and check what it derives from
// the raw fields.
TEST_F(TEFPayGoWebTest, TheAnswersInstallmentsAndVouchers)
{
    // Without installment amounts the total is divided and the last one takes the remainder:
    // 100,00 in 3 gives 33.33, 33.33 and 33.34. With 079 and 080 the first is 40 and the others 30
    // each.
    struct Parcelado {
        const char* nome;
        QStringList linhas;
        QList<double> valores;
    } parcelados[] = {
        {"split by the client", {"037-000 = 10000", "060-000 = 3"}, {33.33, 33.33, 33.34}},
        {"first and regular amounts", {"037-000 = 10000", "060-000 = 3", "079-000 = 4000", "080-000 = 3000"},
         {40, 30, 30}},
    };
    for (const Parcelado& c : parcelados) {
        SCOPED_TRACE(c.nome);
        TVUVuTEFDRespPayGoWeb r;
        tavoren::test::GravarLinhasTEF(r.Conteudo, c.linhas + QStringList{"049-000 = 20260110120000", "069-000 = NSU9"});
        r.ConverterConteudo();
        ASSERT_EQ(r.Parcelas.size(), c.valores.size());
        for (int i = 0; i < r.Parcelas.size(); ++i) {
            EXPECT_DOUBLE_EQ(r.Parcelas[i].Valor, c.valores[i]);
            // The first installment falls due 30 days after the sale and the others 30 days apart:
            // 10 January 2026 gives 9 February, then 11 March.
            EXPECT_EQ(r.Parcelas[i].Vencimento, QDate(2026, 2, 9).addDays(30 * i));
            EXPECT_EQ(r.Parcelas[i].NSUParcela, QStringLiteral("NSU9"));
        }
    }

    // 083 is the store's copy, 084 the customer's, 085 the short customer's and 082 the full
    // voucher, which stands in for a copy that is missing. 244-000 = 0 suppresses both even though
    // 082 is there. The short copy is used when asked for and present, otherwise the full 084. The
    // escaped \x0D\x0A in a value separates lines.
    struct Vias {
        const char* nome;
        QStringList linhas;
        bool reduzida;
        QStringList cliente, loja;
    } vias[] = {
        {"customer only, store's own copy", {"244-000 = 1", "083-000 = LOJA", "084-000 = CLIENTE"}, false,
         {"CLIENTE"}, {"LOJA"}},
        {"none", {"244-000 = 0", "082-000 = COMPLETO"}, false, {}, {}},
        {"both from the full voucher", {"082-000 = COMPLETO\\x0D\\x0ALINHA"}, false, {"COMPLETO", "LINHA"},
         {"COMPLETO", "LINHA"}},
        {"short customer copy", {"084-000 = CHEIA", "085-000 = CURTA", "082-000 = COMPLETO"}, true, {"CURTA"},
         {"COMPLETO"}},
        {"short asked, only the full one", {"084-000 = CHEIA", "082-000 = COMPLETO"}, true, {"CHEIA"},
         {"COMPLETO"}},
    };
    for (const Vias& c : vias) {
        SCOPED_TRACE(c.nome);
        TVUVuTEFDRespPayGoWeb r;
        r.ViaClienteReduzida = c.reduzida;
        tavoren::test::GravarLinhasTEF(r.Conteudo, c.linhas);
        r.ConverterConteudo();
        EXPECT_EQ(r.ImagemComprovante1aVia, c.cliente);
        EXPECT_EQ(r.ImagemComprovante2aVia, c.loja);
        EXPECT_EQ(r.QtdLinhasComprovante, std::max(c.cliente.size(), c.loja.size()));
        // None of the rows carries a result message, so the operator gets this default text.
        EXPECT_EQ(r.TextoEspecialOperador, QStringLiteral("TRANSACAO FINALIZADA"));
    }
}

// The number and expiry are typed by the operator and the library adds the holder's name. What
// reaches the disk is then searched for each of them.
TEST_F(TEFPayGoWebTest, ACardsNumberReachesTheLogAndTheBackupAsItsFirstSixAndLastFourDigitsOnly)
{
    inicializar();
    impressora.AbrirCupom(100);
    operador.respostas = {"4111111111111111", "1229"};
    duplo.Roteiro(QStringList{"pede|id=193;tipo=3;prompt=CARTAO;cartao=1;venc=0",
                              linha(PWINFO_CHOLDERNAME, QStringLiteral("FULANO DE TAL")),
                              linha(PWINFO_CARDNAMESTD, QStringLiteral("VISA"))}
                  + aprovada());
    // Part of the sale: the card stays pending, its answer backed up.
    ASSERT_TRUE(tef.TEFPayGoWeb.CRT(40, QStringLiteral("01")));
    ASSERT_EQ(tef.RespostasPendentes().Count(), 1);
    const TVUVuTEFDResp& r = *tef.RespostasPendentes()[0];
    // First six and last four digits are kept in the answer, together with the brand; holder and
    // expiry stay empty even though both were supplied.
    EXPECT_EQ(r.BIN, QStringLiteral("411111"));
    EXPECT_EQ(r.NFCeSAT.UltimosQuatroDigitos, QStringLiteral("1111"));
    EXPECT_EQ(r.NFCeSAT.Bandeira, QStringLiteral("VISA"));
    EXPECT_TRUE(r.NFCeSAT.DonoCartao.isEmpty());
    EXPECT_TRUE(r.NFCeSAT.DataExpiracao.isEmpty());

    ASSERT_EQ(backups().size(), 1);
    const QString backup = arquivo(pasta.filePath(QStringLiteral("backup/")) + backups()[0]);
    const QString log = arquivo(pasta.filePath(QStringLiteral("logtef.txt")));
    // An unreadable log would come back empty and pass the checks for absence below.
    ASSERT_FALSE(log.isEmpty());
    EXPECT_TRUE(backup.contains(QStringLiteral("193-000 = 411111******1111")));
    EXPECT_TRUE(log.contains(QStringLiteral("411111******1111")));
    // 1229 is the expiry as typed; it must not turn up under any field.
    for (const QString& texto : {backup, log}) {
        EXPECT_FALSE(texto.contains(QStringLiteral("4111111111111111")));
        EXPECT_FALSE(texto.contains(QStringLiteral("FULANO")));
        EXPECT_FALSE(texto.contains(QStringLiteral("1229")));
    }
    // The sale stops at 40,00 of 100,00, so the card is undone here rather than left pending.
    tef.CancelarTransacoesPendentes();
}

} // namespace

namespace {

// The names come from fixed tables, and a code outside them still gives a text that can be traced
// back to its number.
TEST(TEFPayGoWebCodigosTest, CodesWithoutANamePrintAsTheirTablesPrefixAndNumber)
{
    // -2448 shows that PWRETToString also covers names with the prefix PWOFF. The currency
    // conversions work in the same spirit: 0 and 986 or 840 and 1 are translated, while 7 and 124
    // are in no table and come back unchanged.
    const std::pair<QString, const char*> casos[] = {
        {PWINFOToString(9999), "PWINFO_9999"},   {PWINFOToString(PWINFO_TOTAMNT), "PWINFO_TOTAMNT"},
        {PWRETToString(-1), "PWRET_-1"},         {PWRETToString(-2448), "PWOFF_OFFMAXTABERR"},
        {PWRETToString(-2491), "PWRET_CANCEL"},  {PWOPERToString(3), "PWOPER_3"},
        {PWCNFToString(1), "PWCNF_1"},           {PWCNFToString(602417), "PWCNF_REV_FISC_AUT"},
        {PWDPINToString(13), "PWDPIN_DIGITE_O_CNPJ"},
        {QString::number(MoedaToISO4217(7)), "7"}, {QString::number(MoedaToISO4217(0)), "986"},
        {QString::number(ISO4217ToMoeda(124)), "124"}, {QString::number(ISO4217ToMoeda(840)), "1"},
    };
    for (const auto& [obtido, esperado] : casos)
        EXPECT_EQ(obtido, QLatin1String(esperado));
}

} // namespace

// The time arrives as two digits each for year, month, day, hour, minute and second. It is
// remembered, a timer is armed, and a time that has passed leads to the call itself.
TEST_F(TEFPayGoWebTest, TheIdleProcessingIsArmedForWhenTheLibraryAsks)
{
    inicializar();
    api().ProgramarProximoIdleProc(QStringLiteral("991231235959"));
    // The two-digit year is placed in the current century, so 99 is expected as its last year
    // whenever the test runs.
    EXPECT_EQ(api().ProximoIdleProc, QDateTime(QDate(QDate::currentDate().year() / 100 * 100 + 99, 12, 31),
                                               QTime(23, 59, 59)));
    EXPECT_TRUE(api().TimerIdle().isActive());
    // Five minutes, not the distance to that date, which in milliseconds would not fit an int.
    EXPECT_EQ(api().TimerIdle().interval(), 300000);

    // With a time ahead and no value, the library is not asked; a value that is no time changes nothing.
    duplo.Roteiro({});
    api().ProgramarProximoIdleProc();
    api().ProgramarProximoIdleProc(QStringLiteral("99AB31235959"));
    EXPECT_TRUE(duplo.Registro().isEmpty());
    // The month read from "99AB31235959" is not a number, so the December date set above still
    // stands.
    EXPECT_EQ(api().ProximoIdleProc.date().month(), 12);

    // A time already past runs it at once.
    api().ProgramarProximoIdleProc(QStringLiteral("000101000000"));
    // 00 is the first year of the century and therefore past. Exactly one call is recorded, and
    // the timer is stopped since no further time is known.
    EXPECT_EQ(duplo.Registro(), QStringList{QStringLiteral("PW_iIdleProc")});
    EXPECT_FALSE(api().TimerIdle().isActive());
}

// Writes the backup of an approved sale by hand and starts a new component on it. Settling happens
// inside Inicializar, with no payment or operator involved.
TEST_F(TEFPayGoWebTest, BackedUpAnswersAreSettledAtTheStart)
{
    // An undone backup is sent with 536881, not with the 12849 used for a pending transaction the
    // library itself reports; confirming uses 12833 in both cases.
    struct Caso {
        bool confirmar;
        const char *confirmacao, *mensagem;
    } casos[] = {
        {true, "PW_iConfirmation|12833|55|LOC1|777|VM|REDE", "Transação TEF Confirmada.\r\nFavor reimprimir último Comprovante.\r\n777\r\n"},
        {false, "PW_iConfirmation|536881|55|LOC1|777|VM|REDE", "Transação TEF Cancelada.\r\n777\r\n"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.confirmar);
        TVUVuTEFArquivo a;
        // These are the keys the confirmation repeats. PWINFO_CNFREQ = 1 matters as well: an
        // answer that asked for no confirmation is not settled at all.
        for (const auto& [codigo, valor] : std::initializer_list<std::pair<int, const char*>>{
                 {PWINFO_RET, "0"}, {PWINFO_AUTHSYST, "REDE"}, {PWINFO_AUTEXTREF, "777"}, {PWINFO_AUTLOCREF, "LOC1"},
                 {PWINFO_REQNUM, "55"}, {PWINFO_VIRTMERCH, "VM"}, {PWINFO_CNFREQ, "1"}, {PWINFO_TOTAMNT, "4000"}})
            a.GravaInformacao(codigo, 0, QLatin1String(valor));
        a.GravaInformacao(899, 100, QStringLiteral("CRT"));
        QDir().mkpath(pasta.filePath(QStringLiteral("backup")));
        a.GravarArquivo(pasta.filePath(QStringLiteral("backup/VUVu_PayGoWeb_001.tef")));

        // A component and a printer for each row, so that the recovery runs again and the one
        // message expected below is this row's.
        TVUVuTEFD t;
        ImpressoraTEF i;
        i.Ligar(t);
        t.SetPathBackup(pasta.filePath(QStringLiteral("backup")));
        t.TEFPayGoWeb.API().DiretorioTrabalho = pasta.filePath(QStringLiteral("PGWeb"));
        t.TEFPayGoWeb.API().ConfirmarTransacoesPendentes = c.confirmar;
        operador.Ligar(t.TEFPayGoWeb.API());
        // Clears the record before the start, because the confirmation looked for is sent during
        // Inicializar.
        duplo.Roteiro({});
        t.Inicializar(gpPayGoWeb);
        EXPECT_TRUE(duplo.Registro().contains(QLatin1String(c.confirmacao)));
        EXPECT_EQ(i.Mensagens(QStringLiteral("opmOK")), QStringList{QString::fromUtf8(c.mensagem)});
        EXPECT_TRUE(backups().isEmpty());
    }
}

// Three smaller behaviours on one started client: it has no program to activate, CDP reads a
// document typed at the pin-pad, and CNF and NCN stay silent when there is nothing to settle.
TEST_F(TEFPayGoWebTest, ThePinPadDataTheStartOfTheClientAndConfirmationsWithoutAnAnswer)
{
    inicializar();
    try {
        tef.TEFPayGoWeb.AtivarGP();
        ADD_FAILURE();
    } catch (const EVUVuTEFDErro& e) {
        EXPECT_EQ(e.Mensagem(), QStringLiteral("AtivarGP não se aplica a PayGoWeb"));
    }

    duplo.Roteiro({QStringLiteral("dado|0|12345678000195")});
    QString documento;
    EXPECT_TRUE(tef.TEFPayGoWeb.CDP(QStringLiteral("J"), documento));
    EXPECT_EQ(documento, QStringLiteral("12345678000195"));
    // J asks for a CNPJ: 13 is the prompt that PWDPINToString names PWDPIN_DIGITE_O_CNPJ, and the
    // length is fixed by giving 14 as both minimum and maximum.
    EXPECT_EQ(duplo.Registro(), QStringList{QStringLiteral("PW_iPPGetUserData|13|14|14|30")});
    // Types without a prompt are refused with an exception that names the type and the driver's
    // class.
    for (const char* tipo : {"0", "Z"}) {
        try {
            tef.TEFPayGoWeb.CDP(QLatin1String(tipo), documento);
            ADD_FAILURE() << tipo;
        } catch (const EVUVuTEFDErro& e) {
            EXPECT_EQ(e.Mensagem(),
                      QStringLiteral("Captura Tipo: %1 não suportada por: TVUVuTEFDPayGoWeb").arg(QLatin1String(tipo)));
        }
    }

    // An answer that asked for no confirmation is neither confirmed nor undone.
    duplo.Roteiro({linha(PWINFO_RESULTMSG, QStringLiteral("OK")), QStringLiteral("fim|0")});
    ASSERT_TRUE(tef.TEFPayGoWeb.ADM());
    // Empties the record after the ADM, so that any call made by CNF or NCN would show up.
    duplo.Roteiro({});
    tef.TEFPayGoWeb.CNF();
    tef.TEFPayGoWeb.NCN();
    EXPECT_TRUE(duplo.Registro().isEmpty());
}
