// Settling titles against the database: all of a list or none, one settlement of a title however many
// workstations try, the paid amount exact in the movement.
#include "finance/services/UnBaixaDocumentos.h"
#include "finance/services/UnTravaTitulos.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/data/Database.h"
#include "tests/support/DatabaseTest.h"

#include <thread>

using namespace tavoren;
using namespace tavoren::test;

namespace {

class BaixaDocumentosTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        db().exec("insert into cx (cxcod, cxdes) values (1, 'CAIXA');"
                  "insert into cxf (cxfcxempparcod, cxfcxcod, cxfdfech) values (1, 1, '2026-01-10');"
                  "insert into tc (tccod, tcdes, tclancx) values (1, 'DINHEIRO', 'S'), (2, 'CARTEIRA', 'N');"
                  "insert into doc (docempparcod, doccod, doctipo, docsta, docv, docnum, doctccod, docdvenc) values "
                  "  (1, 11, 'CRC', 'LA', 100, '000011', 1, '2026-02-01'),"
                  "  (1, 12, 'CRO', 'LA', 100, '000012', 1, '2026-02-01'),"
                  "  (1, 13, 'CPO', 'LA', 100, '000013', 1, '2026-02-01')");
        banco.Open(params());
    }
    void TearDown() override
    {
        banco.Close();
        DatabaseTest::TearDown();
    }
    TTituloBaixa titulo(int codigo, const char* valor = "100", QDate pagamento = QDate(2026, 2, 5))
    {
        TTituloBaixa t;
        t.Empresa = 1;
        t.Codigo = codigo;
        t.Numero = QStringLiteral("%1").arg(codigo, 6, 10, QLatin1Char('0'));
        t.ValorPago = *TDecimal::DeTexto(QString::fromLatin1(valor));
        t.DataPagamento = pagamento;
        t.Conta = 1;
        t.TipoCobranca = 1;
        return t;
    }
    TOpcoesBaixa opcoes() const
    {
        TOpcoesBaixa o;
        o.Caixa = 1;
        o.Usuario = 5;
        return o;
    }
    QString situacao()
    {
        return linhas("select string_agg(doccod || docsta, ' ' order by doccod) from doc") + QLatin1Char('|') +
               linhas("select count(*) from cxmv") + QLatin1Char('|') + linhas("select count(*) from docs");
    }
    TDatabase banco;
};

TEST_F(BaixaDocumentosTest, AListIsSettledWholeWithItsMovementsOrNotAtAll)
{
    // The second title's payment falls on the desk's closed day: its movement is refused, and the first title's
    // writes go with it.
    EXPECT_THROW(BaixarDocumentos(banco, {titulo(11), titulo(12, "100", QDate(2026, 1, 10)), titulo(13)}, opcoes()),
                 std::exception);
    EXPECT_EQ(situacao(), QStringLiteral("11LA 12LA 13LA|0|0"));
    EXPECT_FALSE(banco.InTransaction());

    auto lista = QList{titulo(11, "110"), titulo(12, "90.00005"), titulo(13, "100.00015")};
    lista[1].DescontoB = *TDecimal::DeTexto("10");
    EXPECT_EQ(BaixarDocumentos(banco, lista, opcoes()).size(), 3);
    EXPECT_EQ(situacao(), QStringLiteral("11BA 12BA 13BA|3|3"));
    EXPECT_EQ(linhas("select cxmvdoccod, cxmvtipo, cxmvv, cxmv_d_conc, t.tcxmvsigla, cxmvsta, cxmvfunparcod "
                     "from cxmv join tcxmv t on t.tcxmvcod = cxmvtcxmvcod order by cxmvdoccod"),
              QStringLiteral("11,C,110.0000,2026-02-05,BR   ,B,5;12,C,90.0000,2026-02-05,BR   ,B,5;"
                             "13,D,100.0002,2026-02-05,BP   ,B,5"));
    EXPECT_EQ(linhas("select doccod, docv, docdescb, docdpag, docdonocxcod, doc_conta_id, docdbai is not null "
                     "from doc where doccod = 12"),
              QStringLiteral("12,100.0000,10.0000,2026-02-05,1,1,t"));
    EXPECT_EQ(linhas("select count(*) from cxmvs where cxmvsdhf is null and cxmvscxmvsta = 'B'"), QStringLiteral("3"));
}

TEST_F(BaixaDocumentosTest, APaymentTypeOffTheDeskSettlesWithoutMovement)
{
    auto t = titulo(11);
    t.TipoCobranca = 2;
    EXPECT_TRUE(BaixarDocumentos(banco, {t}, opcoes()).isEmpty());
    EXPECT_EQ(situacao(), QStringLiteral("11BA 12LA 13LA|0|1"));
}

// Settled at 110,00 on a title of 100,00 then reversed, or cancelled then restored: the title and the desk read
// back as before, to the cent.
TEST_F(BaixaDocumentosTest, ReversalsPutTheTitleAndTheDeskBack)
{
    db().exec("update doc set docbancod = 3, docag = '0001', docobs = 'ORIGINAL', doc_cart_codigo = 7 "
              "where doccod in (11, 13)");
    const auto retrato = [this](int codigo) {
        return linhas(QStringLiteral("select docsta, docv, docdescb, docjurosb, docdpag, docdbai, docbancod, docag, "
                                     "docobs, doc_cart_codigo, docdonocxcod, docnum, doc_conta_id, doctccod "
                                     "from doc where doccod = %1").arg(codigo));
    };
    const auto saldo = [this] {
        return linhas("select coalesce(sum(case cxmvtipo when 'C' then cxmvv else -cxmvv end), 0) from cxmv "
                      "where cxmvsta = 'B' and cxmvcxcod = 1");
    };
    auto pago = titulo(11, "110");
    pago.JurosB = *TDecimal::DeTexto("10");
    pago.Banco = 9;
    pago.Agencia = QStringLiteral("X");
    pago.Observacao = QStringLiteral("PAGO");
    auto pagar = titulo(13, "110");

    for (const auto& t : {pago, pagar}) {
        const QString antes = retrato(t.Codigo);
        BaixarDocumentos(banco, {t}, opcoes());
        EXPECT_NE(saldo(), QStringLiteral("0"));
        EstornarBaixaDocumentos(banco, {{1, t.Codigo}}, {}, 5);
        EXPECT_EQ(retrato(t.Codigo), antes);
        EXPECT_EQ(saldo(), QStringLiteral("0.0000")) << "the counter-movement is what the settlement moved";
    }

    // Cancelling a settled title counters the 110,00 the settlement moved; restoring it voids the counter.
    BaixarDocumentos(banco, {pago}, opcoes());
    const QString baixado = retrato(11);
    CancelarDocumento(banco, 1, 11, 5);
    EXPECT_EQ(linhas("select docsta from doc where doccod = 11"), QStringLiteral("EX"));
    EXPECT_EQ(saldo(), QStringLiteral("0.0000"));
    EXPECT_TRUE(EstornarCancelamento(banco, 1, 11, 5));
    EXPECT_EQ(retrato(11), baixado);
    EXPECT_EQ(saldo(), QStringLiteral("110.0000"));

    // An open title comes back open, with no settlement date.
    const QString aberto = retrato(12);
    CancelarDocumento(banco, 1, 12, 5);
    EXPECT_TRUE(EstornarCancelamento(banco, 1, 12, 5));
    EXPECT_FALSE(EstornarCancelamento(banco, 1, 12, 5)) << "not cancelled";
    EXPECT_EQ(retrato(12), aberto);
    EXPECT_EQ(linhas("select string_agg(trim(docsdocsta), ' ' order by docsd) from docs where docsdoccod = 12"),
              QStringLiteral("EX LA"));
}

// A grouped call draws one number, written on the titles that post to the desk only; a cheque discount marks them.
TEST_F(BaixaDocumentosTest, AGroupTakesOneNumberOnTheTitlesThatPost)
{
    const QString antes = linhas("select nextval('seq_agrupdoc')");
    auto foraDoCaixa = titulo(12);
    foraDoCaixa.TipoCobranca = 2;
    TOpcoesBaixa o = opcoes();
    o.Agrupar = true;
    o.DescontoCheque = true;
    EXPECT_EQ(BaixarDocumentos(banco, {titulo(11), foraDoCaixa, titulo(13)}, o).size(), 2);
    EXPECT_EQ(linhas("select string_agg(doccod || ':' || coalesce((doc_agrup - " + antes +
                     ")::text, '-') || docsit, ' ' order by doccod) from doc"),
              QStringLiteral("11:1S 12:-S 13:1S"));
    EXPECT_EQ(linhas("select nextval('seq_agrupdoc') - " + antes), QStringLiteral("2"));
}

// The check before settling, case by case: what it refuses (with the row and field), asks, and warns.
TEST_F(BaixaDocumentosTest, TheCheckBeforeSettling)
{
    db().exec("update doc set docsta = 'BA' where doccod = 13; update doc set docsta = 'AN' where doccod = 12");
    QStringList perguntas, avisos;
    bool resposta = false;
    const TDialogoBaixa dialogo{[&](const QString& p) { perguntas << p; return resposta; },
                                [&](const QString& a) { avisos << a; }};
    const auto comValor = [this](int codigo, const char* desconto, const char* juros) {
        auto t = titulo(codigo);
        t.Valor = *TDecimal::DeTexto("100");
        t.DescontoB = *TDecimal::DeTexto(QString::fromLatin1(desconto));
        t.JurosB = *TDecimal::DeTexto(QString::fromLatin1(juros));
        t.Parceiro = QStringLiteral("MERCADO");
        return t;
    };
    struct Caso {
        QList<TTituloBaixa> lista;
        bool agrupar;
        const char* resultado; // "true", "false" or "field@row: message"
        int perguntas;
        int avisos;
    };
    auto semValor = titulo(11);
    semValor.ValorPago = {};
    auto outroTipo = titulo(11);
    outroTipo.TipoCobranca = 2;
    auto diaFechado = titulo(11, "100", QDate(2026, 1, 10));
    const Caso casos[] = {
        {{comValor(11, "10", "10")}, false, "true", 0, 0},    // exactly 10 %: no question
        {{comValor(11, "10.01", "0")}, false, "false", 1, 0}, // over: asked, No
        {{comValor(11, "0", "10.01")}, false, "false", 1, 0},
        {{titulo(11), semValor}, false, "valor_pag@1: Informe o valor pago do documento 000011.", 0, 0},
        {{titulo(13)}, false, "docsta@0: O Documento: 000013 já foi baixado anteriormente", 0, 0},
        {{titulo(11), titulo(12)}, true, "docsta@1: O agrupamento não deve possuir título antecipado.", 0, 0},
        {{titulo(11), outroTipo}, true,
         "doctccod@1: Para se Agrupar o lançamento os documentos selecionados devem ser do mesmo Tipo de "
         "Cobrança.\r\nDINHEIRO\r\nCARTEIRA", 0, 0},
        {{titulo(11)}, true, "false", 1, 0},                  // the group's confirmation, No
        {{diaFechado}, false, "false", 0, 1},                 // the desk closed on the payment day
    };
    for (const Caso& c : casos) {
        perguntas.clear();
        avisos.clear();
        QString r;
        try {
            r = ValidarBaixaDocumentos(banco, c.lista, 1, c.agrupar, false, dialogo) ? "true" : "false";
        } catch (const TRecusaBaixa& e) {
            r = QStringLiteral("%1@%2: %3").arg(e.Campo).arg(e.Linha).arg(QString::fromUtf8(e.what()));
        }
        EXPECT_EQ(r, QString::fromUtf8(c.resultado));
        EXPECT_EQ(perguntas.size(), c.perguntas) << c.resultado;
        EXPECT_EQ(avisos.size(), c.avisos) << c.resultado;
    }
    EXPECT_EQ(avisos.value(0), QStringLiteral("Data de Lançamento não permitida. Caixa fechado para a Data : 10/01/2026"));
    resposta = true;
    EXPECT_TRUE(ValidarBaixaDocumentos(banco, {titulo(11), outroTipo}, 1, true, true, dialogo))
        << "distinct payment types allowed";
}

// Reversing an advance posts a debit of the amount given on the advance-reversal account, in the advance's desk and
// on its day (or the day chosen); the advance's own movements stay and the title is open again.
TEST_F(BaixaDocumentosTest, AnAdvanceReversedWithTheAmountGiven)
{
    db().exec("insert into conta (conta_id, conta_descricao) values (77, 'ESTORNO ANTECIPACAO');"
              "update conf set confcontaestornoantecip = 77 where confempparcod = 1;"
              "insert into docs values (1, 11, 'LA', '2026-01-20 08:00', 5), (1, 11, 'AN', '2026-02-02 08:00', 5);"
              "update doc set docsta = 'AN' where doccod = 11;"
              "insert into cxmv (cxmvempparcod, cxmvcod, cxmvcxcod, cxmvtipo, cxmvv, cxmvdlanc, cxmv_d_conc, "
              "  cxmvsta, cxmvdoccod) values (1, 900, 1, 'C', 95, '2026-02-02 09:00', '2026-02-02', 'B', 11)");
    EXPECT_THROW(EstornarAntecipacaoDocumentos(banco, {{1, 11, {}}}, true, {}, 5), std::exception);
    EstornarAntecipacaoDocumentos(banco, {{1, 11, *TDecimal::DeTexto("100")}}, true, {}, 5);
    EXPECT_EQ(linhas("select cxmvcod = 900, cxmvtipo, cxmvv, cxmv_d_conc, cxmv_conta_id, cxmvsta from cxmv "
                     "order by cxmvtipo"),
              QStringLiteral("t,C,95.0000,2026-02-02,,B;f,D,100.0000,2026-02-02,77,B"));
    EXPECT_EQ(linhas("select docsta, docdbai is null from doc where doccod = 11"), QStringLiteral("LA,t"));
    EXPECT_THROW(EstornarAntecipacaoDocumentos(banco, {{1, 11, *TDecimal::DeTexto("1")}}, true, {}, 5),
                 std::exception)
        << "no longer advanced";
}

// The reversal screens' restore: a title advanced before its settlement goes back to 'AN' with its movements as they
// are; one without a movement of the screen's kind is restored without the desk's check.
TEST_F(BaixaDocumentosTest, RestoringASettlementKeepsAnAdvancesMoney)
{
    db().exec("insert into docs values (1, 11, 'LA', '2026-01-20 08:00', 5), (1, 11, 'AN', '2026-02-02 08:00', 5);"
              "update doc set docsta = 'AN' where doccod = 11;"
              "insert into cxmv (cxmvempparcod, cxmvcod, cxmvcxcod, cxmvtipo, cxmvv, cxmvdlanc, cxmv_d_conc, "
              "  cxmvsta, cxmvdoccod) values (1, 900, 1, 'C', 95, '2026-02-02 09:00', '2026-02-02', 'B', 11)");
    BaixarDocumentos(banco, {titulo(11), titulo(12, "100", QDate(2026, 2, 5))}, opcoes());
    db().exec("insert into cxf (cxfcxempparcod, cxfcxcod, cxfdfech) values (1, 1, current_date)");
    EXPECT_THROW(EstornarBaixaRestaurando(banco, 1, 12, QLatin1Char('C'), true, 5), std::exception)
        << "its desk closed on the settlement day";
    EstornarBaixaRestaurando(banco, 1, 11, QLatin1Char('D'), false, 5); // no debit of it: no desk check
    EXPECT_EQ(linhas("select docsta, docdbai is null, docdpag is null from doc where doccod = 11"),
              QStringLiteral("AN,t,t"));
    EXPECT_EQ(linhas("select string_agg(cxmvcod || cxmvsta, ' ' order by cxmvcod) from cxmv where cxmvdoccod = 11"),
              QStringLiteral("900B"));
    EXPECT_THROW(EstornarBaixaRestaurando(banco, 1, 11, QLatin1Char('D'), false, 5), std::exception)
        << "no longer settled";
}

// The one lock of titles: only inside a transaction; the titles in code order whatever the list's order, a title
// listed twice once; the first (in code order) that is gone or not in a state the caller allows is refused by name.
TEST_F(BaixaDocumentosTest, TitlesLockedInCodeOrderAndCheckedAsTheCallerAllows)
{
    EXPECT_THROW(TravarTitulos(banco, {{1, 11}}), std::logic_error);
    const auto travar = [&](const QList<std::pair<int, int>>& chaves, const TCondicaoTitulos& condicao) {
        QStringList lidos;
        try {
            TControleTransacao::Executar(banco, [&] {
                for (const TTituloTravado& t : TravarTitulos(banco, chaves, condicao))
                    lidos << QString::number(t.Codigo) + t.Status + t.Tipo;
            });
        } catch (const TRecusaTitulo& e) {
            return QString::fromUtf8(e.what());
        }
        return lidos.join(u' ');
    };
    EXPECT_EQ(travar({{1, 13}, {1, 11}, {1, 12}, {1, 11}}, {}), QStringLiteral("11LACRC 12LACRO 13LACPO"));
    db().exec("update doc set docsta = 'BA', docdbai = current_date where doccod in (12, 13)");
    TCondicaoTitulos abertos;
    abertos.Status = {QStringLiteral("LA")};
    EXPECT_EQ(travar({{1, 13}, {1, 12}, {1, 11}}, abertos),
              QStringLiteral("O Documento: 000012 (Cod.Lanc 12) está na situação BA e não pode ser alterado."));
    TCondicaoTitulos semBaixa;
    semBaixa.SemBaixa = true;
    semBaixa.Mensagem = [](const TTituloTravado& t) { return QStringLiteral("baixado: %1").arg(t.Codigo); };
    EXPECT_EQ(travar({{1, 13}, {1, 11}}, semBaixa), QStringLiteral("baixado: 13"));
    EXPECT_EQ(travar({{1, 11}, {1, 99}}, {}), QStringLiteral("O Documento de código 99 não existe."));
    EXPECT_EQ(travar({{2, 11}}, {}), QStringLiteral("O Documento de código 11 não existe.")) << "another company's key";
}

// Two workstations settle one title at once: the title's lock lets one through; the other, let in after it
// committed, finds the title settled and is refused by its number.
TEST_F(BaixaDocumentosTest, TwoWorkstationsSettleOneTitleOnce)
{
    pg::Connection porteiro;
    porteiro.open(params());
    porteiro.exec("begin; select 1 from doc where doccod = 11 for update");

    TDatabase outro;
    outro.Open(params());
    std::string erros[2];
    auto baixar = [&](TDatabase& b, std::string& erro) {
        try {
            BaixarDocumentos(b, {titulo(11)}, opcoes());
        } catch (const std::exception& e) {
            erro = e.what();
        }
    };
    std::thread a(baixar, std::ref(banco), std::ref(erros[0]));
    std::thread b(baixar, std::ref(outro), std::ref(erros[1]));
    // Both wait on the title before it is let go.
    for (int i = 0; i < 500 && linhas("select count(*) from pg_stat_activity where datname = current_database() "
                                          "and wait_event_type = 'Lock'").toInt() < 2; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    porteiro.exec("rollback");
    a.join();
    b.join();

    EXPECT_EQ(situacao(), QStringLiteral("11BA 12LA 13LA|1|1"));
    EXPECT_TRUE(erros[0].empty() != erros[1].empty()) << erros[0] << " / " << erros[1];
    EXPECT_EQ(erros[0] + erros[1], "O Documento: 000011 já foi baixado anteriormente");
}

} // namespace
