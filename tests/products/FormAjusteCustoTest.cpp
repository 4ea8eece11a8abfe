// The cost adjustment offscreen: the selection by its filters as one table; the apply writes only the costs typed
// differently (another station's real cost kept where only the purchase cost was typed), and another station's
// change of a cost shown stops the whole apply, naming product and company, with nothing written and the typed
// values kept.
#include "products/costs/UnFormAjusteCusto.h"

#include "PrecoTeste.h"
#include "TelaTeste.h"

#include <QComboBox>
#include <QTabWidget>

namespace tavoren::test {
namespace {

class FormAjusteCustoTest : public PrecoTeste, public TelaTeste {
protected:
    void SetUp() override
    {
        PrecoTeste::SetUp();
        Sessao().Login = QStringLiteral("maria");
        // 100 and 101 stocked in company 1 (costs 4 and 5), 100 also in company 10; a product without a main supplier
        // is never listed.
        sql("update est set estcustoreal = 4, estcustocompra = 5 where estempparcod = 1;"
            "insert into est (estempparcod, estprocod, estappcod, estcecod, estcstpiscofinscod, estcustoreal, "
            "  estcustocompra) values (10, 100, 1, 1, '01', 6, 7);"
            "insert into fpe (fpeempparcod, fpeprocod, fpeforparcod, fpetipo) values (1, 100, 20, 'P'), "
            "  (1, 101, 21, 'P'), (10, 100, 21, 'P');"
            "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) values (102, 'ARROZ SEM FORNECEDOR', 1, 1, "
            "'10063021');"
            "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uvemult) values (1020, 102, 'P', 'UNIDADE', 1);"
            "insert into est (estempparcod, estprocod, estappcod, estcecod, estcstpiscofinscod) "
            "  values (1, 102, 1, 1, '01')");
    }
    void TearDown() override
    {
        Fechar();
        Sessao().Login.clear();
        PrecoTeste::TearDown();
    }
    TFormAjusteCusto* abrir()
    {
        auto* f = new TFormAjusteCusto;
        Mostrar(f);
        return f;
    }
    QString selecionados(TFormAjusteCusto* f)
    {
        QStringList l;
        for (f->QueryPro.First(); !f->QueryPro.Eof(); f->QueryPro.Next())
            l << f->QueryPro["procod"].AsString() + u'/' + f->QueryPro["estempparcod"].AsString();
        l.sort();
        return l.join(u' ');
    }
    // Types the new costs of a row (an empty variant: the cell left or made empty).
    void digitarCustos(TFormAjusteCusto* f, int produto, int empresa, const QVariant& real, const QVariant& compra)
    {
        ASSERT_TRUE(f->QueryPro.Locate(QStringLiteral("procod;estempparcod"), QVariantList{produto, empresa}));
        f->QueryPro.Edit();
        f->QueryPro["ncustoreal"].SetValue(real);
        f->QueryPro["ncustocompra"].SetValue(compra);
        f->QueryPro.Post();
    }
    QString custos() { return linhas("select estempparcod, estprocod, estcustoreal, estcustocompra from est order by 1, 2"); }
};

TEST_F(FormAjusteCustoTest, TheSelectionKeepsWhatTheFiltersAsk)
{
    auto* f = abrir();
    EXPECT_EQ(f->EditEmpCod->text(), QStringLiteral("1"));
    EXPECT_FALSE(f->EditEmpDes->text().isEmpty());
    EXPECT_EQ(f->EditNumRegistros->text(), QStringLiteral("1000"));
    struct Caso {
        const char *empresa, *fornecedor, *limite, *trecho;
        int ncm, campo;
        const char* esperado;
    };
    const Caso casos[] = {
        {"1", "", "1000", "", 0, 0, "100/1 101/1"},
        {"", "", "", "", 0, 0, "100/1 100/10 101/1"},  // every company; no limit
        {"", "20", "", "", 0, 0, "100/1 100/10"},       // served by 20 in the logged-in company, any company's row
        {"1", "", "", "", 1, 0, "100/1 101/1"},         // with an NCM
        {"1", "", "", "", 2, 0, ""},                    // without: none here
        {"1", "", "1", "", 0, 0, "100/1"},
        {"1", "", "", "FEIJ", 0, 0, "101/1"},           // the description begins with the text
        {"1", "", "", "UNID", 0, 1, "100/1 101/1"},     // the packaging
        {"1", "", "", "1006", 0, 2, "100/1"},           // the NCM
    };
    for (const Caso& c : casos) {
        f->EditEmpCod->setText(QString::fromLatin1(c.empresa));
        f->EditFForCod->setText(QString::fromLatin1(c.fornecedor));
        f->EditNumRegistros->setText(QString::fromLatin1(c.limite));
        f->EditFBusca->setText(QString::fromLatin1(c.trecho));
        f->cbNCM->setCurrentIndex(c.ncm);
        f->CBFCampo->setCurrentIndex(c.campo);
        clicar("tbSelecionar");
        EXPECT_EQ(selecionados(f), QString::fromLatin1(c.esperado)) << c.empresa << c.fornecedor << c.trecho;
        EXPECT_EQ(f->PageControl1->currentIndex(), 1);
    }
}

TEST_F(FormAjusteCustoTest, OnlyTheCostsTypedDifferentlyAreWritten)
{
    auto* f = abrir();
    clicar("tbSelecionar");
    // 100: the real cost typed as it is, the purchase cost changed; 101: a cost typed and erased again.
    digitarCustos(f, 100, 1, 4.0, 5.5);
    EXPECT_EQ(f->QueryPro["alterado"].AsString(), QStringLiteral("S"));
    digitarCustos(f, 101, 1, 9.0, QVariant());
    digitarCustos(f, 101, 1, QVariant(), QVariant());
    EXPECT_EQ(f->QueryPro["alterado"].AsString(), QStringLiteral("N"));
    // Meanwhile another station changes 100's real cost, which this apply does not write.
    sql("update est set estcustoreal = 4.25 where estempparcod = 1 and estprocod = 100");
    respostas.Responder(mrYes).Responder(mrOk);
    clicar("bbAplicar");
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Custo aplicado com sucesso."));
    EXPECT_EQ(custos(), QStringLiteral("1,100,4.2500,5.5000;1,101,4.0000,5.0000;1,102,0.0000,0.0000;10,100,6.0000,7.0000"));
    EXPECT_FALSE(f->QueryPro.Active());
}

TEST_F(FormAjusteCustoTest, AnotherStationsChangeStopsTheApplyWithNothingWritten)
{
    auto* f = abrir();
    f->EditEmpCod->clear();
    clicar("tbSelecionar");
    digitarCustos(f, 100, 1, 4.5, QVariant());
    digitarCustos(f, 100, 10, QVariant(), 7.5);
    digitarCustos(f, 101, 1, QVariant(), 6.0);
    const QString antes = custos();
    sql("update est set estcustocompra = 5.1 where estempparcod = 1 and estprocod = 101");
    respostas.Responder(mrYes).Responder(mrOk);
    clicar("bbAplicar");
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("O custo do produto 101 na empresa 1 foi alterado por outra "
                                                          "estação depois da seleção. Selecione novamente."));
    EXPECT_EQ(respostas.Ultima().tipo, quint8(tmAdvertencia));
    EXPECT_EQ(custos(), QString(antes).replace(QStringLiteral("1,101,4.0000,5.0000"), QStringLiteral("1,101,4.0000,5.1000")));
    // The typed values stay; selecting again asks before dropping them.
    EXPECT_TRUE(f->QueryPro.Active());
    FotografarTela(f, {.Abas = "PageControl1", .Aba = 1, .Textos = {{"DBGrid1[0,0]", "100"}, {"bbAplicar", "&Aplicar"}}});
    EXPECT_TRUE(f->HaAlteracoes());
    respostas.Responder(mrNo);
    clicar("tbSelecionar");
    EXPECT_EQ(respostas.Ultima().mensagem,
              QStringLiteral("Algumas ações não foram aplicadas, tem certeza que deseja dispensá-las?"));
    EXPECT_TRUE(f->HaAlteracoes());
}

} // namespace
} // namespace tavoren::test
