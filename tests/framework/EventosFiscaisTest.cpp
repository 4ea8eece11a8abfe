// The fiscal document routines on the test database: invoice operations, the NCM check of orders, an invoice's
// status history, access keys, the received-XML folder and the promotion join.

#include "DbkuoTest.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosFiscais.h"
#include "framework/data/UnControleTransacao.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <stdexcept>

using namespace tavoren;

namespace {

// Runs each test on the test database with company 1 and user 9 in the session. The routines under
// test take both from there and not as arguments, which is why the expected rows below contain 1
// and 9.
class EventosFiscaisTest : public test::DbkuoTest {
protected:
    void SetUp() override
    {
        DbkuoTest::SetUp();
        // Has to follow the base SetUp, which prepares the database whose address is handed over
        // here.
        TControleTransacao::DefinirDatabase(&dbkuo());
        Sessao().Empresa = 1;
        Sessao().Usuario = 9;
    }
    void TearDown() override
    {
        // The transaction control must let go of the database before the base class tears it down,
        // or it would keep a pointer to it.
        TControleTransacao::DefinirDatabase(nullptr);
        DbkuoTest::TearDown();
    }
};

TEST_F(EventosFiscaisTest, OperationsLoadEveryColumnAndTheCurrentOneKeepsNothingOfThePrevious)
{
    // Operation 1 fills every column and has a trailing blank in its status, which the load must
    // trim; operation 2 leaves its numeric references and stock flags null, to show what null
    // turns into.
    sql("insert into gt (gtcod, gtdes) values (3, 'ESTADUAL'), (4, 'INTERESTADUAL');"
        "insert into centro_custo (cc_id, cc_descricao, cc_nivel) values (7, 'VENDAS', 1);"
        "insert into opnf (opnfcod, opnfsta, opnftopnfcod, opnfcpr, opnf_conta_id, opnfgt, opnfgtcode, opnfgtcodi, "
        "opnfcfop, opnfcfopcode, opnfcfopcodi, opnfcfopcodincontricms, opnfesp, opnfcv, opnftrat, opnfcped, "
        "opnfpiscofins, opnf_cc_id, opnfnat, opnftipoemissaonf, opnfestpend, opnf_nao_mov_est, opnfbloqest) values "
        "(1, 'GC ', 'VE', 'S', 11, 'S', 3, 4, 'S', 5102, 6102, 6108, 'NF', 'S', 'TR', 'N', 'S', 7, 'S', 'T', "
        "'S', 'N', 'S'), (2, 'C', 'AJ', 'N', null, 'N', null, null, 'N', null, null, null, '', 'N', '', 'N', 'N', "
        "null, 'E', 'P', null, null, null)");
    RegistroOperacaoFiscal r;
    CarregarOperacaoFiscal(1, r);
    EXPECT_EQ(r.Codigo, 1);
    EXPECT_EQ(r.Status, "GC");
    EXPECT_EQ(r.Tipo, "VE");
    EXPECT_EQ(r.Especie, "NF");
    EXPECT_EQ(r.Tratamento, "TR");
    EXPECT_EQ(r.Natureza, "S");
    EXPECT_EQ(r.TipoEmissao, 1);
    EXPECT_TRUE(r.GeraCPR && r.UsaGrupoTributacao && r.UsaCFOP && r.CV && r.PisCofins);
    EXPECT_FALSE(r.CPed);
    EXPECT_EQ(QList<int>({r.Conta, r.GrupoTributacaoDentro, r.GrupoTributacaoFora, r.CFOPDentro, r.CFOPFora,
                          r.CFOPNaoContribuinte, r.CentroCusto}),
              QList<int>({11, 3, 4, 5102, 6102, 6108, 7}));
    // The three flags joined in this order, from the columns opnfestpend, opnf_nao_mov_est and
    // opnfbloqest.
    EXPECT_EQ(r.EstoquePendente + r.NaoMovimentaEstoque + r.BloqueiaEstoque, "SNS");

    // The current operation reads neither the nature nor the stock flags; the previous operation's are gone.
    CarregarOperacaoFiscalAtual(1);
    EXPECT_EQ(OperacaoFiscalAtual().Status, "GC");
    EXPECT_TRUE(OperacaoFiscalAtual().Natureza.isEmpty());
    // Set by hand because this load does not fill them; without a value here, the check after the
    // next load could not show that old values are wiped.
    OperacaoFiscalAtual().Natureza = QStringLiteral("E");
    OperacaoFiscalAtual().EstoquePendente = QStringLiteral("S");
    CarregarOperacaoFiscalAtual(2);
    EXPECT_EQ(OperacaoFiscalAtual().Codigo, 2);
    EXPECT_EQ(OperacaoFiscalAtual().Status, "C");
    EXPECT_EQ(OperacaoFiscalAtual().Tipo, "AJ");
    EXPECT_FALSE(OperacaoFiscalAtual().GeraCPR);
    // The account of operation 2 is null in the table and reads as 0.
    EXPECT_EQ(OperacaoFiscalAtual().Conta, 0);
    EXPECT_TRUE(OperacaoFiscalAtual().Natureza.isEmpty());
    EXPECT_TRUE(OperacaoFiscalAtual().EstoquePendente.isEmpty());

    // r still holds operation 1. For a code that does not exist the number asked for is kept, and
    // the status and flags of the earlier load are gone.
    CarregarOperacaoFiscal(99, r);
    EXPECT_EQ(r.Codigo, 99);
    EXPECT_TRUE(r.Status.isEmpty());
    EXPECT_FALSE(r.GeraCPR);
}

TEST_F(EventosFiscaisTest, NCMOfTheChosenOrdersIsCheckedWhenTheCompanyAsks)
{
    // Exactly eight digits are accepted: seven, nine, none, or eight with dots between them are
    // all refused.
    const struct {
        const char* ncm;
        bool valido;
    } ncms[] = {{"12345678", true}, {"1234567", false}, {"1234.56.78", false}, {"", false}, {"123456789", false}};
    for (const auto& c : ncms)
        EXPECT_EQ(NCMValido(QString::fromUtf8(c.ncm)), c.valido) << c.ncm;

    // Switched off: nothing is queried (even a condition that could not run gives '').
    EXPECT_EQ(ValidarNCMProdutosPedido(QStringLiteral("and coluna_inexistente = :1"), {1}), "");

    // Turns the check on and sets one trap per rule. Product 11 is in order 100 twice but must be
    // reported once. Product 13 has a seven-digit code, yet its order 102 uses an operation with
    // status X, so it must not appear. Product 10 has a good code.
    sql("update conf set conf_valida_pv_nfe = 'S';"
        "insert into marcas values (1, 'MARCA'); insert into depp values (1, 'DEPARTAMENTO');"
        "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) values "
        " (10, 'ARROZ', 1, 1, '10063021'), (11, 'FEIJAO', 1, 1, '0713.33'), (12, 'MILHO', 1, 1, ''),"
        " (13, 'SAL', 1, 1, '2501002');"
        "insert into uve (uvecod, uveprocod, uvetipo) values (1, 10, 'P'), (2, 11, 'P'), (3, 12, 'P'), (4, 13, 'P');"
        "insert into opnf (opnfcod, opnfsta) values (1, 'GC'), (2, 'X');"
        "insert into pv (pvcod, pvempparcod, pvopnfcod) values (100, 1, 1), (101, 1, 1), (102, 1, 2);"
        "insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod) values "
        " (100, 1, 10, 1), (100, 1, 11, 2), (100, 1, 11, 2), (101, 1, 12, 3), (102, 1, 13, 4)");
    const QString esperado = QStringLiteral("\r\nProduto: 11 - FEIJAO\r\nErro código NCM: 0713.33"
                                            "\r\nProduto: 12 - MILHO\r\nErro código NCM: ");
    EXPECT_EQ(ValidarNCMProdutosPedido(QStringLiteral("and pvcod in (:1, :2, :3)"), {100, 101, 102}), esperado);
    QStringList log;
    // With a list passed in, the lines go to the list and the result shrinks to the word "erro";
    // without one, the text itself is the result.
    EXPECT_EQ(ValidarNCMProdutosPedido(QStringLiteral("and pvcod = :1"), {100}, &log), "erro");
    EXPECT_EQ(log, (QStringList{"Produto: 11 - FEIJAO", "Erro código NCM: 0713.33"}));
    // A value that would end the condition is only a value.
    EXPECT_EQ(ValidarNCMProdutosPedido(QStringLiteral("and cast(pvcod as text) = :1"), {"100) or (1=1"}), "");
}

TEST_F(EventosFiscaisTest, AStatusRecordedTwiceLeavesOneOpenEntry)
{
    const QDateTime inicio(QDate(2024, 3, 1), QTime(8, 0));
    RegistrarStatusNotaFiscal(500, QStringLiteral("1"), 20, inicio, QStringLiteral("entrada"), QStringLiteral("AB"));
    RegistrarStatusNotaFiscal(500, QStringLiteral("1"), 20, inicio.addSecs(3600), QStringLiteral("conferida"),
                              QStringLiteral("CF"));
    RegistrarStatusNotaFiscal(501, QStringLiteral("1"), 20, inicio, QString(), QStringLiteral("AB"));
    // Recording CF closes the open AB entry at the moment CF starts, 09:00, so the entries follow
    // each other without a gap. Invoice 501 has a history of its own and stays open. The 9 is the
    // session's user.
    EXPECT_EQ(linhas("select nfsnfnum, nfsnfsta, nfsdhi, coalesce(nfsdhf::text, '-'), nfsobs, nfsparcod from nfs "
                     "order by nfsnfnum, nfsdhi"),
              "500,AB,2024-03-01 08:00:00,2024-03-01 09:00:00,entrada,9;"
              "500,CF,2024-03-01 09:00:00,-,conferida,9;"
              "501,AB,2024-03-01 08:00:00,-,,9");
    // The key itself refuses a second open entry, whoever writes it.
    EXPECT_ANY_THROW(db().exec("insert into nfs (nfsnfempparcod, nfsnfparcod, nfsnfnum, nfsnfserie, nfsnfsta, nfsdhi) "
                               "values (1, 20, 500, '1', 'XX', now())"));

    // Inside a caller's transaction both statements are the caller's: its rollback leaves the history as it was.
    const int dono = 0;
    // The address of dono identifies the owner of the transaction, so Cancelar has to receive the
    // same pointer as Iniciar.
    TControleTransacao::Iniciar(&dono);
    RegistrarStatusNotaFiscal(500, QStringLiteral("1"), 20, inicio.addSecs(7200), QString(), QStringLiteral("FT"));
    TControleTransacao::Cancelar(&dono);
    // Two entries and one open, as before the call. Undoing the insert alone would give 2,0 and
    // undoing the closing alone 3,2, so the pair proves that both statements went back.
    EXPECT_EQ(valor("select count(*) || ',' || count(*) filter (where nfsdhf is null) from nfs where nfsnfnum = 500"),
              "2,1");
}

TEST_F(EventosFiscaisTest, AccessKeysAndCheckDigits)
{
    const QString base = QStringLiteral("3524031122233300018155001000000123100000012");
    const QString digito = CalcularDigitoModulo11(base);
    ASSERT_EQ(digito.size(), 1);
    // Beyond the right key, each row breaks one thing: the length, the check digit, a letter in
    // place of a digit, or a leading blank, which is not trimmed here.
    const struct {
        QString chave;
        bool valida;
    } casos[] = {
        {base + digito, true},
        {base, false}, // 43 characters
        {base + QString::number((digito.toInt() + 1) % 10), false},
        {base.left(42) + QStringLiteral("A") + digito, false},
        {QStringLiteral(" ") + base + digito, false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(ConferirDigitoChaveAcesso(c.chave), c.valida) << c.chave.toStdString();

    // Weights start at 2 on the right and the digit is 11 minus the remainder. For 19: 9*2 + 1*3 =
    // 21, remainder 10, digit 1. For 261533 the sum is 90, remainder 2, digit 9. A remainder of 0
    // gives 0. Outer blanks are trimmed, but a letter or an empty text gives ''.
    const struct {
        const char* digitos;
        const char* digito;
    } modulo11[] = {{"0", "0"}, {"1", "9"}, {"19", "1"}, {"261533", "9"}, {" 261533 ", "9"}, {"", ""}, {"12a", ""}};
    for (const auto& c : modulo11)
        EXPECT_EQ(CalcularDigitoModulo11(QString::fromUtf8(c.digitos)), QString::fromUtf8(c.digito)) << c.digitos;
}

TEST_F(EventosFiscaisTest, ReceivedXMLFolderIsMadeLevelByLevel)
{
    QTemporaryDir instalacao;
    Sessao().Empresa = 12;
    sql("insert into par (parcod, pardes) values (12, 'FILIAL'); insert into emp (empparcod) values (12)");
    // The configured folder ends in a backslash, while the path expected below has a single
    // forward slash there, so the trailing separator must not be doubled or kept.
    db().exec(QStringLiteral("insert into conf (confempparcod, confdirinst) values (12, '%1\\')").arg(instalacao.path()));
    const QString pasta = ObterPastaXMLEntradas(QDate(2024, 3, 15));
    EXPECT_EQ(pasta, instalacao.path() + QStringLiteral("/XML_AUTOMATICO/12/2024/Março/ENTRADAS"));
    EXPECT_TRUE(QDir(pasta).exists());
    // The day plays no part in the path, so another date in March leads to the same folder, which
    // already exists by now.
    EXPECT_EQ(ObterPastaXMLEntradas(QDate(2024, 3, 20)), pasta);

    // A file where a level belongs: that level and the result are ''.
    QFile bloqueio(instalacao.path() + QStringLiteral("/XML_AUTOMATICO/12/2025"));
    ASSERT_TRUE(bloqueio.open(QIODevice::WriteOnly));
    bloqueio.close();
    // The year cannot be made a folder because a file has its name, so the levels below it are not
    // reached.
    EXPECT_EQ(ObterPastaXMLEntradas(QDate(2025, 1, 2)), "");
    EXPECT_EQ(GarantirPasta(QString()), "");
    // No install folder configured: no folder at all.
    Sessao().Empresa = 1;
    EXPECT_EQ(ObterPastaXMLEntradas(QDate(2024, 3, 15)), "");
}

TEST_F(EventosFiscaisTest, PromotionJoinBindsEveryValueAndRuns)
{
    const TTrechoSQL join = MontarJoinPromocao(QStringLiteral("TL'); drop table pro; --"), 3, 0, 15);
    EXPECT_FALSE(join.Texto.contains(QLatin1String("drop"))) << "the channel is a value, not text";
    // The arguments are bound in the order they were passed, followed by a 1 that the function
    // adds itself.
    EXPECT_EQ(join.Valores, (QVariantList{QStringLiteral("TL'); drop table pro; --"), 3, 0, 15, 1}));
    sql("insert into marcas values (1, 'MARCA'); insert into depp values (1, 'DEPARTAMENTO');"
        "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) values (10, 'ARROZ', 1, 1, '10063021')");
    // Adding the pieces joins texts and values together. No promotion exists, yet the product must
    // still come out, with popcod null turned into 0, hence "10/0".
    const TTrechoSQL consulta = QStringLiteral("select procod || '/' || coalesce(popcod, 0) from pro") + join;
    EXPECT_EQ(AbrirConsultaValor(consulta.Texto, consulta.Parametros()).toString(), "10/0");
    EXPECT_EQ(valor("select count(*) from pro"), "1");
}

} // namespace

namespace {

// What a company lacks to issue an NF-e the authority would authorise: each missing piece named, with where the
// company register is; nothing for a company that has them all (a CPF issuer too).
TEST_F(EventosFiscaisTest, TheIssuersMissingDataAreNamedWithTheCompanyRegister)
{
    const QString onde = QStringLiteral(" Complete o cadastro da empresa em Cadastros > Empresas, atalho 4.");
    // The rows build on each other: each update changes just the columns it names, and the rest
    // stay as the row before left them. The third row, for instance, relies on the street and
    // municipality set by the second, so the order must be kept.
    const struct {
        const char* dados; // the company's party as set
        const char* falta; // '' when it lacks nothing
    } casos[] = {
        {"parcnpjcpf = '*', parierg = '', parrua = null, parbai = null, parmuncod = null",
         "faltam um CNPJ válido (está \"*\"), a inscrição estadual, o endereço, o bairro e o município"},
        {"parcnpjcpf = '11222333000181', parierg = '110042490114', parrua = 'RUA A, 1', parbai = '', "
         "parmuncod = 3550308", "falta o bairro"},
        {"parcnpjcpf = '11222333000182', parbai = 'CENTRO'", "falta um CNPJ válido (está \"11222333000182\")"},
        {"parcnpjcpf = '11.222.333/0001-81', parmuncod = 1", "falta o município"},
        {"parcnpjcpf = '52998224725', parmuncod = 3550308", ""},
    };
    for (const auto& c : casos) {
        sql(QStringLiteral("update par set %1 where parcod = 1").arg(QString::fromUtf8(c.dados)).toUtf8().constData());
        // The verb comes from the table because it agrees with the number of items, "falta" for
        // one and "faltam" for several. An empty falta expects an empty result without the
        // surrounding sentence.
        const QString esperado = *c.falta ? QStringLiteral("A empresa 1 - EMPRESA PADRÃO não pode emitir NF-e que a SEFAZ "
                                                           "autorize: ") + QString::fromUtf8(c.falta) + u'.' + onde
                                          : QString();
        EXPECT_EQ(MotivoEmitenteIncompleto(1), esperado) << c.dados;
    }
    // The company still has the complete data of the last row, so nothing is reported for this
    // document name either.
    EXPECT_EQ(MotivoEmitenteIncompleto(1, QStringLiteral("CT-e")), QString());
}

} // namespace
