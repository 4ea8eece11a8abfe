// The service sheet: its refusals as a table, a sheet whose second item fails to write leaving nothing stored, the
// same product entered twice changing its row, a deleted sheet leaving no item, and the print's request.
#include "crm/clients/UnFichaAtendimento.h"
#include "crm/clients/UnFormFichaAtendimento.h"
#include "reports/UnRelatorioJasper.h"
#include "tests/registers/RegistrosTest.h"
#include "tests/support/Digitacao.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace tavoren;
using namespace tavoren::test;

namespace {

class FormFichaAtendimentoTest : public RegistrosTest {
protected:
    void SetUp() override
    {
        RegistrosTest::SetUp();
        respostas.AceitarAvisos();
        sql("insert into par (parcod, pardes, parsit) values (40, 'CLIENTE NORTE', 'A'), (41, 'CONSUMIDOR', 'A');"
            "insert into cli (cliparcod) values (40), (41);"
            "insert into depe (depecod, depedes) values (7, 'QUALIDADE') on conflict do nothing;"
            "insert into marcas (marcascod, marcasdes) values (1, 'GERAL') on conflict do nothing;"
            "insert into depp (deppcod, deppdes) values (1, 'ALIMENTOS') on conflict do nothing;"
            "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) values (501, 'ARROZ', 1, 1, '10063021'), "
            "  (502, 'FEIJAO', 1, 1, '07133319') on conflict do nothing;"
            "insert into est (estempparcod, estprocod) values (1, 501), (1, 502) on conflict do nothing");
    }
    static TFichaAtendimento ficha()
    {
        TFichaAtendimento f;
        f.Protocolo = QStringLiteral("2027001");
        f.Cliente = 40;
        f.Consumidor = 41;
        f.NotaNumero = 123;
        f.NotaSerie = QStringLiteral("1");
        f.Departamento = 7;
        f.Encaminhamento = QDate(2027, 3, 1);
        f.Reclamante = QStringLiteral("JOSE");
        f.Canal = QStringLiteral("TELEFONE");
        return f;
    }
    static TItemFicha item(int produto, qint64 centavos)
    {
        return TItemFicha{produto, TDecimal::DeDecimilesimos(centavos * 100), QStringLiteral("AMASSADO"), QString()};
    }
};

TEST_F(FormFichaAtendimentoTest, TheSheetsRefusals)
{
    const struct {
        void (*estraga)(TFichaAtendimento&);
        const char* mensagem;
    } casos[] = {
        {[](TFichaAtendimento& f) { f.Protocolo = QStringLiteral("0"); }, "Informe o protocolo."},
        {[](TFichaAtendimento& f) { f.Cliente = 0; }, "Informe o cliente."},
        {[](TFichaAtendimento& f) { f.Consumidor = 0; }, "Informe o consumidor final."},
        {[](TFichaAtendimento& f) { f.NotaNumero = 0; }, "Informe a nota."},
        {[](TFichaAtendimento& f) { f.NotaSerie = QStringLiteral("0"); }, "Informe a serie da nota."},
        {[](TFichaAtendimento& f) { f.Departamento = 0; }, "Informe qual o departamento responsável."},
        {[](TFichaAtendimento& f) { f.Reclamante.clear(); }, "Informe o reclamante."},
        {[](TFichaAtendimento& f) { f.Canal = QStringLiteral(" "); }, "Informe o canal de atendimento."},
    };
    for (const auto& c : casos) {
        TFichaAtendimento f = ficha();
        c.estraga(f);
        try {
            GravarFichaAtendimento(dbkuo(), f, {item(501, 1000)}, 1, 2);
            ADD_FAILURE() << c.mensagem;
        } catch (const EFichaAtendimento& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), QString::fromUtf8(c.mensagem));
        }
    }
    EXPECT_THROW(GravarFichaAtendimento(dbkuo(), ficha(), {}, 1, 2), EFichaAtendimento) << "no items";
    EXPECT_EQ(valor("select count(*) from fa"), QStringLiteral("0"));
}

TEST_F(FormFichaAtendimentoTest, ASecondItemThatFailsLeavesNothingAndADeletedSheetNoItem)
{
    // The second product does not exist as a product row the key accepts: a repeated product breaks its key.
    EXPECT_ANY_THROW(GravarFichaAtendimento(dbkuo(), ficha(), {item(501, 1000), item(501, 2000)}, 1, 2));
    EXPECT_EQ(valor("select (select count(*) from fa) || ' ' || (select count(*) from fai)"), QStringLiteral("0 0"));

    const int codigo = GravarFichaAtendimento(dbkuo(), ficha(), {item(501, 1000), item(502, 2050)}, 1, 2);
    EXPECT_EQ(linhas("select favl || ' ' || fasta || ' ' || faempparcod || ' ' || facadusuparcod from fa"),
              QStringLiteral("30.5000 AA 1 2"));
    ExcluirFichaAtendimento(dbkuo(), codigo);
    EXPECT_EQ(valor("select (select count(*) from fa) || ' ' || (select count(*) from fai)"), QStringLiteral("0 0"));
}

TEST_F(FormFichaAtendimentoTest, TheScreenKeepsOneRowPerProductAndAsksThePrint)
{
    auto* f = abrir<TFormFichaAtendimento>("formfa");
    f->tbNovoClick();
    Redigitar(f->EditProtocolo, QStringLiteral("555"));
    f->EditCliente->setText(QStringLiteral("40"));
    f->EditConsumidor->setText(QStringLiteral("41"));
    Redigitar(f->EditNota, QStringLiteral("123"));
    Redigitar(f->EditSerie, QStringLiteral("1"));
    f->EditReclamante->setText(QStringLiteral("JOSE"));
    f->EditCanal->setText(QStringLiteral("TELEFONE"));
    f->EditDepartamento->setText(QStringLiteral("7"));
    respostas.Limpar();
    EXPECT_FALSE(f->tbGravarClick());
    EXPECT_EQ(respostas.TextosMensagens().value(0), QStringLiteral("Informe o produto."));
    for (const char* valor : {"10,00", "12,50"}) {
        f->EditProduto->setText(QStringLiteral("501"));
        f->EditVlVenda->setText(QString::fromLatin1(valor));
        f->EditDefeito->setText(QStringLiteral("AMASSADO"));
        ASSERT_TRUE(f->IncluirItem());
    }
    EXPECT_EQ(f->QItens.RecordCount(), 1) << "the same product changes its row";
    EXPECT_EQ(f->LabelVlTotal->text(), QStringLiteral("Vl. Total: 12,50"));
    f->DBCBFinalizado->setChecked(true);
    f->DBCBFinalizadoClick();
    ASSERT_TRUE(f->tbGravarClick()) << respostas.TextosMensagens().join(u'|').toStdString();
    EXPECT_EQ(linhas("select faprotocolo || ' ' || fasta || ' ' || (fadtfech is not null) || ' ' || favl from fa"),
              QStringLiteral("555 FA true 12.5000"));
    EXPECT_EQ(linhas("select faiprocod || ' ' || faiprovl from fai"), QStringLiteral("501 12.5000"));

    QString pedido;
    f->Imprimir = [&](const TRelatorioVisualizador& r) { pedido = r.Nome() + u' ' + r.Parametros().join(u' '); };
    f->tbImprimirClick();
    EXPECT_EQ(pedido, QStringLiteral("tv_ficha_atendimento P_USU=2 P_FACOD=%1").arg(f->Codigo()));
    FotografarTela(f, TRetrato{nullptr, -1, {{"EditProtocolo", QStringLiteral("555")},
                                            {"EditReclamante", QStringLiteral("JOSE")}}});
}

} // namespace
