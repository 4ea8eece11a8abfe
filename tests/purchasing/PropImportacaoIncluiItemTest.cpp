// The import proposal's item dialog, opened by F2 on the proposal's empty item grid: the CFOP origin of a supplier
// at home and one abroad, the confirmation's refusals as one table (IPI 50, an empty date), the row written with
// its codes and clearance, and the clearance proposed again at the next opening.
#include "PropostaImportacaoTeste.h"

#include "framework/data/Sessao.h"
#include "purchasing/UnFormPedCompra.h"
#include "purchasing/UnFormPropImportacao.h"
#include "purchasing/UnFormPropImportacaoIncluiItem.h"
#include "framework/search/FormL.h"
#include "tests/support/Digitacao.h"
#include "tests/support/MenuTeste.h"
#include "tests/support/ScriptedAnswers.h"

#include <QComboBox>
#include <QTest>
#include <QToolButton>
#include <QLineEdit>

using namespace tavoren;
using namespace tavoren::test;

namespace {

class PropImportacaoIncluiItemTest : public PropostaImportacaoTeste {
protected:
    void SetUp() override
    {
        PropostaImportacaoTeste::SetUp();
        // Supplier 20 in the company's municipality; 21 has none (abroad). Entry CFOPs of each origin and the IPI
        // codes on both sides of 50.
        sql("update par set parmuncod = 5300108 where parcod = 20;"
            "insert into cfop (cfopcod, cfopdes, cfopnat) values (1102, 'COMPRA', 'E'), (3102, 'COMPRA DO EXTERIOR', 'E')"
            " on conflict (cfopcod) do nothing;"
            "insert into cst_ipi (cst_ipicod, cst_ipides) values ('49', 'OUTRAS ENTRADAS'), ('50', 'SAIDA TRIBUTADA')"
            " on conflict do nothing;");
        InstalarTelasCompras();
        menu = std::make_unique<TMenuTeste>();
        f = menu->Rotina<TFormPropImportacao>("Proposta de Importação", "68", "TFormPropImportacao");
        ASSERT_NE(f, nullptr);
        respostas.AceitarAvisos();
    }
    void TearDown() override
    {
        menu.reset();
        PropostaImportacaoTeste::TearDown();
    }
    // The dialog's search mode by its arrow (the mode is kept between screens, so each test sets its own).
    static void modo(TFormPropImportacaoIncluiItem& d, const char* legenda)
    {
        while (d.ModoBusca() != QLatin1String(legenda))
            d.bbseta->click();
    }
    // The dialog's fields as a clerk fills them for product 100.
    static void preencher(TFormPropImportacaoIncluiItem& d, const char* cfop)
    {
        modo(d, "Pro.");
        d.EditProCod->setText(QStringLiteral("100"));
        d.EditProCodExit();
        d.EditCST->setText(QStringLiteral("000"));
        d.EditCFOP->setText(QString::fromLatin1(cfop));
        d.EditCSTIPI->setText(QStringLiteral("49"));
        d.EditCSTPisCofins->setText(QStringLiteral("50"));
        d.EditCodExport->setText(QStringLiteral("EXP-7"));
        d.cbUF->setCurrentIndex(d.cbUF->findText(QStringLiteral("SP")));
        d.EditLocal->setText(QStringLiteral("SANTOS"));
        d.EditData->setText(QStringLiteral("15/01/2027"));
    }

    ScriptedAnswers respostas;
    std::unique_ptr<TMenuTeste> menu;
    TFormPropImportacao* f = nullptr;
};

TEST_F(PropImportacaoIncluiItemTest, OriginsRefusalsAndTheRowWritten)
{
    f->tbNovoClick();
    TQuery& pi = f->DM->QPI;

    // The origin letter binds the CFOPs the dialog offers and accepts.
    for (const auto& [fornecedor, origem] : {std::pair{20, u'E'}, {21, u'F'}}) {
        pi[u"piparcod"].SetAsInteger(fornecedor);
        TFormPropImportacaoIncluiItem d(*f, fornecedor, {});
        EXPECT_EQ(d.Origem(), QChar(origem)) << fornecedor;
        EXPECT_EQ(d.EditMult->text(), QStringLiteral("1")) << "the multiplier's default";
        EXPECT_TRUE(d.EditCodExport->text().isEmpty()) << "nothing remembered after Novo";
    }
    EXPECT_EQ(OrigemCFOPEntrada(QStringLiteral("SP"), QStringLiteral("DF")), u'I');
    EXPECT_EQ(OrigemCFOPEntrada(QStringLiteral("EX"), QStringLiteral("DF")), u'F');

    pi[u"piparcod"].SetAsInteger(20);
    const struct {
        const char* caso;
        std::function<void(TFormPropImportacaoIncluiItem&)> mudar;
        const char* mensagem;
    } recusas[] = {
        {"IPI 50 is not an entry code", [](auto& d) { d.EditCSTIPI->setText(QStringLiteral("50")); },
         "Informe a CST de IPI"},
        {"a CFOP of another origin", [](auto& d) { d.EditCFOP->setText(QStringLiteral("3102")); }, "Informe o CFOP"},
        {"an empty date", [](auto& d) { d.EditData->setText(QStringLiteral("  /  /    ")); },
         "Informe a Data de desembaraço aduaneiro"},
        {"no state", [](auto& d) { d.cbUF->setCurrentIndex(0); }, "Informe a UF de desembaraço aduaneiro"},
    };
    for (const auto& r : recusas) {
        TFormPropImportacaoIncluiItem d(*f, 20, {});
        preencher(d, "1102");
        r.mudar(d);
        d.bbOKClick();
        EXPECT_EQ(respostas.Ultima().mensagem, QString::fromUtf8(r.mensagem)) << r.caso;
        EXPECT_FALSE(d.Confirmado) << r.caso;
    }

    // F2 on the empty grid: the dialog confirmed writes the row at position 1.
    respostas.ResponderDialogo([&](QWidget& w) {
        auto& d = static_cast<TFormPropImportacaoIncluiItem&>(w);
        d.show();
        preencher(d, "1102");
        d.bbOKClick();
        return d.result();
    });
    int f2 = Qt::Key_F2;
    f->FormKeyDown(f2, Qt::NoModifier);
    TQuery& itens = f->DM->QPII;
    ASSERT_EQ(itens.RecordCount(), 1) << respostas.TextosMensagens().join(u'|').toStdString();
    EXPECT_EQ(itens[u"piiseq"].AsInteger(), 1);
    EXPECT_EQ(itens[u"piiprocod"].AsInteger(), 100);
    EXPECT_EQ(itens[u"piicfopcod"].AsInteger(), 1102);
    EXPECT_EQ(itens[u"piicstipicod"].AsString(), QStringLiteral("49"));
    EXPECT_EQ(itens[u"piiimpufdesembaraco"].AsString().trimmed(), QStringLiteral("SP"));
    EXPECT_EQ(itens[u"piiimpdtdesembaraco"].AsDateTime().date(), QDate(2027, 1, 15));

    // The next opening proposes the clearance last confirmed.
    TFormPropImportacaoIncluiItem proxima(*f, 20, f->UltimoDesembaraco);
    EXPECT_EQ(proxima.EditCodExport->text(), QStringLiteral("EXP-7"));
    EXPECT_EQ(proxima.cbUF->currentText(), QStringLiteral("SP"));
    EXPECT_EQ(proxima.EditLocal->text(), QStringLiteral("SANTOS"));
    EXPECT_EQ(proxima.EditData->text(), QStringLiteral("15/01/2027"));
}

// The product by the search mode the arrow cycles, as on the proposal's panel: a code, a reference or a bar code
// names the supplier's product and its packaging; a text that names none opens the supplier's list searched in the
// mode's own column. In "Pro." only digits are typed.
TEST_F(PropImportacaoIncluiItemTest, TheProductByTheSearchMode)
{
    sql("update pro set proref = 'ARZ-5' where procod = 100;"
        "update uve set uvecodbar = '7890000001020' where uvecod = 1020;");
    f->tbNovoClick();
    f->DM->QPI[u"piparcod"].SetAsInteger(20);
    TFormPropImportacaoIncluiItem d(*f, 20, {});
    d.show();
    const struct {
        const char* caso;
        const char* modo;
        const char* texto;
        const char* busca;   // the list's search when one opens ("" none opens)
        int escolha;         // the packaging taken from it
        const char* produto;
        const char* embalagem;
    } casos[] = {
        {"a code", "Pro.", "100", "", 0, "100", "1000"},
        {"a reference", "Ref.", "ARZ-5", "", 0, "100", "1000"},
        {"a bar code names its packaging", "C.B.", "7890000001020", "", 0, "102", "1020"},
        {"part of a reference: the list by reference", "Ref.", "arz", "ARZ", 1000, "100", "1000"},
        {"part of a bar code: the list by bar code", "C.B.", "789000000102", "789000000102", 1020, "102", "1020"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        modo(d, c.modo);
        EXPECT_EQ(d.bbPro->text(), QLatin1String(c.modo));
        QString busca;
        QStringList colunaBusca;
        if (*c.busca)
            respostas.ResponderDialogo([&](QWidget& w) {
                auto& l = static_cast<TFormL&>(w);
                l.show();
                busca = l.TextoBusca();
                EXPECT_EQ(l.QueryLoc.RecordCount(), 1) << "only the product the text names";
                EXPECT_TRUE(l.QueryLoc.Locate(l.QueryLoc.Fields(1).FieldName(), c.escolha));
                QTest::keyClick(l.DBGridB, Qt::Key_Return);
                return l.ModalResult();
            });
        const auto dialogos = respostas.Dialogos().size();
        d.EditProCod->setText(QString::fromLatin1(c.texto));
        d.EditProCodExit();
        EXPECT_EQ(respostas.Dialogos().size() - dialogos, *c.busca ? 1 : 0);
        EXPECT_EQ(busca, QLatin1String(c.busca));
        EXPECT_EQ(d.EditProCod->text(), QLatin1String(c.produto));
        EXPECT_EQ(d.EditUveCod->text(), QLatin1String(c.embalagem));
    }
    modo(d, "Pro.");
    d.EditProCod->clear();
    FocarEDigitar(d.EditProCod, QStringLiteral("1a0b0"));
    EXPECT_EQ(d.EditProCod->text(), QStringLiteral("100")) << "digits only";
    modo(d, "Ref.");
    d.EditProCod->clear();
    FocarEDigitar(d.EditProCod, QStringLiteral("a1"));
    EXPECT_EQ(d.EditProCod->text(), QStringLiteral("a1"));
}

} // namespace
