// The CliSiTef client against the library's double (replaying a script, recording every call), loaded by the
// program's own loader from the configured path, with a recording fiscal printer.

#include "DuplosTEF.h"

#include "framework/routines/ImpressaoTexto.h"
#include "tests/support/CaminhosTeste.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <dlfcn.h>
#include <gtest/gtest.h>

using namespace tavoren;
using tavoren::test::ImpressoraTEF;

namespace {

class TEFCliSiTefTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Held by the test itself, so the script and the record outlive the program's unloading of the library.
        controle = dlopen(QFile::encodeName(tavoren::test::CaminhoCompilacao(TAVOREN_CLISITEF_DUPLO)).constData(), RTLD_NOW);
        ASSERT_TRUE(controle) << dlerror();
        roteiro = reinterpret_cast<void (*)(const char*)>(dlsym(controle, "Duplo_Roteiro"));
        registro = reinterpret_cast<const char* (*)()>(dlsym(controle, "Duplo_Registro"));
        ASSERT_TRUE(roteiro && registro);
        Roteiro({});
        preparar(tef, impressora);
    }
    void TearDown() override
    {
        if (controle)
            dlclose(controle);
    }
    void preparar(TVUVuTEFD& t, ImpressoraTEF& i)
    {
        i.Ligar(t);
        t.SetPathBackup(pasta.filePath(QStringLiteral("backup")));
        t.SetArqLOG(pasta.filePath(QStringLiteral("logtef.txt")));
        TVUVuTEFDCliSiTef& c = t.TEFCliSiTef;
        c.EnderecoIP = QStringLiteral("127.0.0.1");
        c.CodigoLoja = QStringLiteral("00000000");
        c.NumeroTerminal = QStringLiteral("00000001");
        c.OnExibeMenu = [this](const QString& titulo, const QStringList& opcoes, int& item, bool&) {
            menus << titulo + u'|' + opcoes.join(u';');
            item = escolhas.isEmpty() ? -1 : escolhas.takeFirst();
        };
        c.OnObtemCampo = [this](const QString& titulo, int, int, int, TVUVuTEFDCliSiTefOperacaoCampo, QString& resposta,
                                bool&, bool&) {
            campos << titulo;
            // An empty entry keeps what the operation prepared.
            if (const QString d = digitados.isEmpty() ? QString() : digitados.takeFirst(); !d.isEmpty())
                resposta = d;
        };
    }
    void Roteiro(const QString& texto) { roteiro(TextoWindows1252(texto).constData()); }
    QStringList Registro(const QString& prefixo = {}) const
    {
        QStringList r;
        for (const QString& l : QString::fromLatin1(registro()).split(u'\n', Qt::SkipEmptyParts))
            if (l.startsWith(prefixo))
                r << l;
        return r;
    }
    QString log() const
    {
        QFile f(pasta.filePath(QStringLiteral("logtef.txt")));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    QStringList backups() const
    {
        return QDir(pasta.filePath(QStringLiteral("backup"))).entryList(QDir::Files);
    }

    void* controle = nullptr;
    void (*roteiro)(const char*) = nullptr;
    const char* (*registro)() = nullptr;
    QTemporaryDir pasta;
    TVUVuTEFD tef;
    ImpressoraTEF impressora;
    QStringList menus, campos;
    QList<int> escolhas;
    QStringList digitados;
};

TEST_F(TEFCliSiTefTest, ACardPaymentDialogueWithMenuFieldAndMessagesPaysPrintsAndConfirms)
{
    Roteiro(QStringLiteral("inicia|10000\n"
                           "passo|21|0|0|0|1:Debito;2:Credito;3:Cartao de Credito\n"
                           "passo|30|512|13|19|Digite o numero do cartao\n"
                           "passo|1|0|0|0|Aguarde@processando\n"
                           "passo|0|1002|0|0|EXP0931\n"
                           "passo|0|1003|0|0|JOSE DA SILVA\n"
                           "passo|0|134|0|0|999888\n"
                           "passo|0|156|0|0|REDEX\n"
                           "passo|0|121|0|0|VIA CLIENTE\\nLINHA 2\n"
                           "passo|0|122|0|0|VIA LOJA\\nLINHA 2\n"
                           "passo|0|133|0|0|ID1\n"
                           "fim|0\n"));
    escolhas = {2};
    digitados = {QStringLiteral("4111111111111111")};
    tef.Identificacao.SoftwareHouse = QStringLiteral("Velmaris");
    tef.TEFCliSiTef.LogDebug = true;
    tef.Inicializar(gpCliSiTef);
    impressora.AbrirCupom(50);
    ASSERT_TRUE(tef.TEFCliSiTef.CRT(50, QStringLiteral("01"), QStringLiteral("123")));

    EXPECT_EQ(Registro(QStringLiteral("Configura|")),
              QStringList{QStringLiteral("Configura|127.0.0.1|00000000|00000001|[VersaoAutomacaoCielo=Velmaris10]")});
    EXPECT_EQ(Registro(QStringLiteral("Inicia|")),
              QStringList{QStringLiteral("Inicia|0|50,00|123||[10]{TipoTratamento=4}")});
    // The menu's choice answers the option's code; the typed field its text.
    const QStringList continua = Registro(QStringLiteral("Continua|"));
    ASSERT_GE(continua.size(), 3);
    EXPECT_EQ(continua[1], QStringLiteral("Continua|0|3"));
    EXPECT_EQ(continua[2], QStringLiteral("Continua|0|4111111111111111"));
    EXPECT_EQ(menus, QStringList{QStringLiteral("|1:Debito;2:Credito;3:Cartao de Credito")});
    EXPECT_EQ(campos, QStringList{QStringLiteral("Digite o numero do cartao")});
    EXPECT_TRUE(impressora.mensagens.contains(QStringLiteral("opmExibirMsgOperador: Aguarde\r\nprocessando")));
    EXPECT_EQ(impressora.eventos,
              (QStringList{"Subtotaliza:0,00", "opeImprimePagamentos", "Pagamento:01:50,00", "opeFechaCupom",
                           "Vinculado:123:01:50,00", "Via:trVinculado:1:VIA CLIENTE/LINHA 2", "opePulaLinhas",
                           "Via:trVinculado:2:VIA LOJA/LINHA 2", "opeFechaVinculado"}));
    EXPECT_EQ(Registro(QStringLiteral("Finaliza|")), QStringList{QStringLiteral("Finaliza|1|123|")});
    EXPECT_TRUE(backups().isEmpty());
    EXPECT_EQ(tef.RespostasPendentes().Count(), 0);

    // The typed card number keeps its last four digits only; the holder and the expiry are not there at all.
    const QString texto = log();
    EXPECT_TRUE(texto.contains(QStringLiteral("************1111")));
    for (const char* segredo : {"4111111111111111", "411111", "EXP0931", "JOSE DA SILVA"})
        EXPECT_FALSE(texto.contains(QLatin1String(segredo))) << segredo;
    EXPECT_EQ(QFileInfo(pasta.filePath(QStringLiteral("logtef.txt"))).permissions() & 0x0077, 0);
}

TEST_F(TEFCliSiTefTest, PreparedTypedAndChosenAnswersReachTheLibraryInItsForms)
{
    Roteiro(QStringLiteral("inicia|10000\n"
                           "passo|30|517|0|0|Cheque\n"
                           "passo|34|0|0|0|Valor\n"
                           "passo|34|0|0|0|Valor\n"
                           "passo|21|0|0|0|Sem codigo;2:Outro\n"
                           "passo|21|0|0|0|1:A;2:B\n"
                           "fim|-2\n"));
    tef.Inicializar(gpCliSiTef);
    digitados = {QString(), QStringLiteral("12,5"), QStringLiteral("doze")};
    escolhas = {0, -1};
    TVUVuTEFDCheque cheque;
    cheque.Banco = QStringLiteral("1");
    cheque.Agencia = QStringLiteral("234");
    cheque.Conta = QStringLiteral("56789-0");
    cheque.Cheque = QStringLiteral("12");
    EXPECT_FALSE(tef.TEFCliSiTef.CHQ(50, QStringLiteral("01"), {}, cheque));
    EXPECT_EQ(Registro(QStringLiteral("Inicia|")).value(0).section(u'|', 5), QStringLiteral("[15;25]"));
    EXPECT_EQ(Registro(QStringLiteral("Continua|")),
              (QStringList{"Continua|0|",
                           "Continua|0|0:00000102340000056789000000120",  // compensation, bank ... cheque digit
                           "Continua|0|12,50", "Continua|0|0,00",
                           "Continua|0|",     // an option without a code answers nothing
                           "Continua|-1|"})); // no option chosen: the step is cancelled
    EXPECT_TRUE(Registro(QStringLiteral("Finaliza|")).isEmpty());
}

TEST_F(TEFCliSiTefTest, StoredFieldsAndTheirConversion)
{
    TVUVuTEFDRespCliSiTef r;
    for (int i = 0; i < 3; ++i)
        r.GravaResposta(141, QStringLiteral("P%1").arg(i + 1));
    r.GravaResposta(134, QStringLiteral("1"));
    r.GravaResposta(134, QStringLiteral("2"));
    r.GravaResposta(102, QStringLiteral("Cartão"));
    EXPECT_EQ(r.Conteudo.Linhas(), (QStringList{"102-000 = Cart\\xE3o", "134-000 = 2", "141-001 = P1",
                                                 "141-002 = P2", "141-003 = P3"}));
    r.Conteudo.GravaInformacao(899, 103, QStringLiteral("10000"));
    r.GravaResposta(505, QStringLiteral("3"));
    r.GravaResposta(105, QStringLiteral("20260110120000"));
    r.ConverterConteudo();
    EXPECT_EQ(r.ModalidadePagtoDescrita, QStringLiteral("Cartão"));
    EXPECT_EQ(r.NSU, QStringLiteral("2"));
    ASSERT_EQ(r.Parcelas.size(), 3);
    const QDate host(2026, 1, 10);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(r.Parcelas[i].Vencimento, host.addDays(30 * (i + 1))) << i;
        EXPECT_EQ(QString::number(r.Parcelas[i].Valor, 'f', 2), i < 2 ? QStringLiteral("33.33") : QStringLiteral("33.34"));
        EXPECT_EQ(r.Parcelas[i].NSUParcela, QStringLiteral("2"));
    }

    // Withdrawal and discount move the amount; an identification without vouchers approves without confirming.
    TVUVuTEFDRespCliSiTef s;
    s.Conteudo.GravaInformacao(899, 103, QStringLiteral("10000"));
    s.GravaResposta(130, QStringLiteral("500"));
    s.GravaResposta(4029, QStringLiteral("150"));
    s.GravaResposta(133, QStringLiteral("X"));
    s.ConverterConteudo();
    EXPECT_DOUBLE_EQ(s.ValorTotal, 103.5);
    EXPECT_FALSE(s.Confirmar);
    EXPECT_TRUE(s.TransacaoAprovada);

    EXPECT_EQ(TVUVuTEFCliSiTefAPI::TraduzirErroTransacao(-7), QStringLiteral("Erros detectados internamente pela rotina (-7)"));
    EXPECT_EQ(TVUVuTEFCliSiTefAPI::TraduzirErroTransacao(5), QStringLiteral("Negada pelo autorizador (5)"));
}

TEST_F(TEFCliSiTefTest, ConfigurationCodesOutsideTheTablePassAndTheParametersAreSent)
{
    TVUVuTEFDCliSiTef& c = tef.TEFCliSiTef;
    c.ParametrosAdicionais = QStringList{QStringLiteral("A=1"), QStringLiteral("B=2")};
    c.PortaPinPad = 3;
    c.CNPJEstabelecimento = QStringLiteral("11222333000181");
    c.CNPJSoftwareHouse = QStringLiteral("44555666000199");
    struct Caso {
        int codigo;
        const char* erro;
    } casos[] = {{4, ""}, {5, ""}, {1, "Endereço IP inválido ou não resolvido"}, {0, ""}};
    for (const Caso& k : casos) {
        Roteiro(QStringLiteral("configura|%1\n").arg(k.codigo));
        QString erro;
        try {
            tef.Inicializar(gpCliSiTef);
        } catch (const EVUVuTEFDErro& e) {
            erro = e.Mensagem();
        }
        EXPECT_EQ(erro, QString::fromUtf8(k.erro)) << k.codigo;
        EXPECT_EQ(tef.Inicializado(gpCliSiTef), erro.isEmpty()) << k.codigo;
        EXPECT_EQ(Registro(QStringLiteral("Configura|")),
                  QStringList{QStringLiteral("Configura|127.0.0.1|00000000|00000001|[A=1;B=2;PortaPinPad=3];"
                                             "[ParmsClient=1=11222333000181;2=44555666000199]")})
            << k.codigo;
        tef.DesInicializar(gpCliSiTef);
    }

    // A library without one of the eleven functions does not load, although that one is never called.
    TVUVuTEFD outro;
    ImpressoraTEF impressoraOutra;
    preparar(outro, impressoraOutra);
    outro.TEFCliSiTef.API().PathDLL = tavoren::test::CaminhoCompilacao(TAVOREN_CLISITEF_INCOMPLETO);
    try {
        outro.Inicializar(gpCliSiTef);
        ADD_FAILURE();
    } catch (const EVUVuTEFErro& e) {
        EXPECT_EQ(e.Mensagem(), QStringLiteral("Erro ao carregar a função:LeDigitoPinPad de: CliSiTef32I.dll"));
    }
    EXPECT_FALSE(outro.TEFCliSiTef.API().Carregada());
}

TEST_F(TEFCliSiTefTest, TwoCardsOfOneDocumentAreFinalisedOnceAndEachDocumentByItsWholeNumber)
{
    const QString cartao = QStringLiteral("inicia|10000\npasso|0|134|0|0|1\npasso|0|133|0|0|X\nfim|0\n");
    Roteiro(cartao + cartao);
    tef.MultiplosCartoes = true;
    tef.Inicializar(gpCliSiTef);
    impressora.AbrirCupom(100);
    ASSERT_TRUE(tef.TEFCliSiTef.CRT(40, QStringLiteral("01"), QStringLiteral("123")));
    ASSERT_TRUE(tef.TEFCliSiTef.CRT(60, QStringLiteral("01"), QStringLiteral("123")));
    EXPECT_TRUE(impressora.eventos.contains(QStringLiteral("Pagamento:01:100,00")));
    EXPECT_EQ(Registro(QStringLiteral("Finaliza|")), QStringList{QStringLiteral("Finaliza|1|123|")});
    EXPECT_TRUE(backups().isEmpty());

    // "12" after "123" is another document: it is finalised too.
    tef.TEFCliSiTef.FinalizarTransacao(true, QStringLiteral("12"));
    EXPECT_EQ(Registro(QStringLiteral("Finaliza|")),
              (QStringList{QStringLiteral("Finaliza|1|123|"), QStringLiteral("Finaliza|1|12|")}));
}

} // namespace
