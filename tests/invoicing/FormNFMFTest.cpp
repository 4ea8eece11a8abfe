// Manifest invoices: a line's ICMS from its tax group as one table; the screen driven by its components through an
// interstate manifest (its buyer, CFOP and tax groups, the kind of sale fixed once a line exists, a line typed again,
// the weights per package, the invoice consultation finding it); the line's refusals; a number already taken and a
// failing save, both shown with nothing written; two stations saving one number; a missing setting; a deletion.
#include "invoicing/outgoing/ConsultaNF.h"
#include "invoicing/outgoing/UnGravacaoNFMF.h"
#include "invoicing/outgoing/UnNFMF.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/ScriptedAnswers.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QToolButton>

#include <thread>

using namespace tavoren;
using namespace tavoren::test;

namespace {

class FormNFMFTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        // Product 100 (boxes of 5 kg gross) taxed in the state with a reduced base, out of it at a plain 12%.
        sql("insert into unidade (uncod, undes) values ('FD', 'FARDO') on conflict do nothing;"
            "insert into marcas (marcascod, marcasdes) values (1, 'TIO');"
            "insert into seg (segcod, segdes) values (1, 'ARROZ');"
            "insert into sseg (ssegcod, ssegdes) values (1, 'FARDO 5KG');"
            "insert into depp (deppcod, deppdes) values (1, 'MERCEARIA');"
            "insert into pro (procod, prodes, promarcascod, prosegcod, prodeppcod, proncm) values (100, 'ARROZ', 1, 1, 1, '10063021');"
            "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uveun, uvemult, uveestprocod, uvessegcod,"
            " uveestempparcod, uvepesobruto, uvepesoliq, uvevolume) values (1000, 100, 'V', 'FARDO', 'FD', 1, 100, 1,"
            " 1, 5, 4.5, 1);"
            "insert into gt (gtcod, gtdes, gtcst, gtaliqicms, gtpercrbcicms) values (40, 'REDUZIDA', '020', 18, 50),"
            " (41, 'INTERESTADUAL', '000', 12, 0);"
            "insert into est (estempparcod, estprocod, estqtde, estgtcode, estgtcodi) values (1, 100, 0, 40, 41)");
    }
    void TearDown() override
    {
        delete f.data();
        CadastroTest::TearDown();
    }
    void abrir()
    {
        f = new TFormNFMF;
        MostrarAtiva(f);
        f->FormShow();
    }
    QAbstractButton* tipo(int i)
    {
        return f->RadioGroup1->findChild<QAbstractButton*>(QStringLiteral("RadioGroup1_%1").arg(i));
    }
    // A new manifest with its number, series 3 and today's dates.
    void nova(int numero, int tipoVenda = 0)
    {
        f->tbNovo->click();
        ASSERT_EQ(f->QueryNFMF.State(), TDataSetState::dsInsert);
        if (tipoVenda == 1)
            tipo(1)->click();
        f->QueryNFMF[u"nfnum"].SetAsInteger(numero);
        f->QueryNFMF[u"nfdemi"].SetAsDate(QDate::currentDate());
        f->QueryNFMF[u"nfdsai"].SetAsDate(QDate::currentDate());
    }
    // A line typed: product (left for the quantity), quantity, unit value and Enter.
    void linha(const QString& produto, const QString& qtde, const QString& valor)
    {
        Redigitar(f->Edit1, produto);
        f->Edit2->setFocus();
        Redigitar(f->Edit2, qtde);
        Redigitar(f->Edit3, valor);
        QTest::keyClick(f->Edit3, Qt::Key_Return);
    }
    QString nota(const char* onde = "true")
    {
        return linhas(QStringLiteral("select nfnum, nfserie, nfparcod, nfsta, nfopnfcod, nfvp, nfbcicms, nfvicms, "
                                     "nfvoutros, nfvc, nfpesob, nfpesol, nfvol from nf where nfmanifesto and %1")
                          .arg(QLatin1String(onde)));
    }

    ScriptedAnswers respostas;
    QPointer<TFormNFMF> f;
};

// 10 units at 5,00 under each kind of tax group.
TEST_F(FormNFMFTest, TheLinesIcmsFollowsItsTaxGroup)
{
    const struct {
        const char* caso;
        TGrupoManifesto grupo;
        TImpostoManifesto esperado;
    } casos[] = {
        {"reduced base", {false, 50, 0, 18, "020"}, {25, 18, 4.5, 0, 25, "020"}},
        {"fixed base per unit", {false, 0, 3, 18, "000"}, {30, 18, 5.4, 0, 0, "000"}},
        {"exempt", {true, 0, 0, 18, "040"}, {0, 0, 0, 50, 0, "040"}},
        {"no rate", {false, 0, 0, 0, "090"}, {0, 0, 0, 0, 50, "090"}},
        {"plain rate", {false, 0, 0, 17, "000"}, {50, 17, 8.5, 0, 0, "000"}},
        {"rounded per line", {false, 33.34, 0, 7, "020"}, {16.67, 7, 1.17, 0, 33.33, "020"}},
    };
    for (const auto& c : casos) {
        const TImpostoManifesto r = CalcularImpostoManifesto(c.grupo, 10, 50);
        EXPECT_EQ(QStringList({QString::number(r.Base), QString::number(r.Aliquota), QString::number(r.ICMS),
                               QString::number(r.Isento), QString::number(r.Outros), r.CST}),
                  QStringList({QString::number(c.esperado.Base), QString::number(c.esperado.Aliquota),
                               QString::number(c.esperado.ICMS), QString::number(c.esperado.Isento),
                               QString::number(c.esperado.Outros), c.esperado.CST}))
            << c.caso;
    }
}

// "InterEstadual": buyer 2, CFOP 6104 and the product's interstate group; the kind of sale stays once a line exists;
// the same product typed again is altered; the weights count every package; the consultation lists the manifest.
TEST_F(FormNFMFTest, AnInterstateManifestIsRecordedAndFound)
{
    abrir();
    EXPECT_FALSE(f->Edit1->isEnabled());
    nova(4321, 1);
    EXPECT_EQ(f->QueryNFMF[u"nfparcod"].AsInteger(), 2);
    EXPECT_EQ(f->EditCFOP->text(), QStringLiteral("6104"));
    EXPECT_EQ(f->EditCliDes->text(), QStringLiteral("SUPORTE TAVOREN"));
    EXPECT_TRUE(f->Edit1->isEnabled());
    linha(QStringLiteral("100"), QStringLiteral("10"), QStringLiteral("5,00"));
    ASSERT_EQ(f->QueryNFIMF.RecordCount(), 1);
    EXPECT_EQ(f->QueryNFIMF[u"ProDes"].AsString(), QStringLiteral("ARROZ TIO FARDO 5KG"));
    tipo(0)->click();
    EXPECT_EQ(f->TipoVenda(), 1) << "a line exists: the kind of sale stays";
    EXPECT_EQ(f->EditCFOP->text(), QStringLiteral("6104"));
    // Typed again: altered (the line comes back to the edits, Enter replaces it).
    respostas.Responder(mrYes);
    Redigitar(f->Edit1, QStringLiteral("100"));
    f->Edit2->setFocus();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Registro já existente. O que deseja fazer?"));
    EXPECT_EQ(f->Edit2->text(), QStringLiteral("10"));
    EXPECT_EQ(f->Edit3->text(), QStringLiteral("5,00"));
    Redigitar(f->Edit2, QStringLiteral("4"));
    Redigitar(f->Edit3, QStringLiteral("12,50"));
    QTest::keyClick(f->Edit3, Qt::Key_Return);
    EXPECT_EQ(f->QueryNFIMF.RecordCount(), 1);
    FotografarTela(f, {.Textos = {{"EditCFOP", QStringLiteral("6104")}, {"EditCliDes", QStringLiteral("SUPORTE TAVOREN")},
                                  {"DBGrid2[0,1]", QStringLiteral("ARROZ TIO FARDO 5KG")}}});
    f->tbGravar->click();
    EXPECT_EQ(f->QueryNFMF.State(), TDataSetState::dsBrowse);
    EXPECT_EQ(nota(), QStringLiteral("4321,3,2,IM,212,50.0000,50.0000,6.0000,0.0000,50.0000,20.0000,18.0000,4.0000"));
    EXPECT_EQ(linhas("select nfipprocod, nfiqtde, nfivt, nfigtcfopcod, nfigtcst, nfivbcicms, nfialiqicms, nfipuveun, "
                     "nfinfcod = (select nfcod from nf where nfmanifesto) from nfi"),
              QStringLiteral("100,4.0000,50.0000,6104,000,50.0000,12.0000,FD,t"));
    EXPECT_EQ(linhas("select nfsnfnum, nfsnfsta from nfs"), QStringLiteral("4321,IM"));
    EXPECT_EQ(f->QueryNFMF[u"nfvc"].AsFloat(), 50.0);
    EXPECT_TRUE(f->tbExcluir->isEnabled());

    TFiltroConsultaNF filtro;
    filtro.Empresas = {1};
    filtro.De = filtro.Ate = QDate::currentDate();
    QVariantList p;
    TQuery q(SQLConsultaNF(filtro, p));
    q.Open(p);
    ASSERT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(q[u"nfnum"].AsInteger(), 4321);
}

// Each refusal of a line is a warning that adds nothing.
TEST_F(FormNFMFTest, ALineWithoutProductQuantityOrValueIsRefused)
{
    respostas.AceitarAvisos();
    abrir();
    nova(10);
    const struct {
        const char *produto, *qtde, *valor;
        QString mensagem;
    } casos[] = {
        {"", "1", "1,00", QStringLiteral("Informe o Produto!")},
        {"100", "", "5,00", QStringLiteral("Informe a Quantidade!")},
        {"100", "0", "5,00", QStringLiteral("Informe a Quantidade!")},
        {"100", "2", "0", QStringLiteral("Informe o valor!")},
        {"100", "2", "", QStringLiteral("Informe o valor!")},
    };
    for (const auto& c : casos) {
        respostas.Limpar();
        linha(QString::fromLatin1(c.produto), QString::fromLatin1(c.qtde), QString::fromLatin1(c.valor));
        ASSERT_FALSE(respostas.TextosMensagens().isEmpty()) << c.mensagem.toStdString();
        EXPECT_EQ(respostas.TextosMensagens().last(), c.mensagem);
        EXPECT_EQ(f->QueryNFIMF.RecordCount(), 0) << c.mensagem.toStdString();
    }
}

// A number already taken, and a save the database refuses: each shown, the manifest still in insert as typed,
// nothing of it written.
TEST_F(FormNFMFTest, ATakenNumberAndAFailedSaveAreShownAndWriteNothing)
{
    respostas.AceitarAvisos();
    abrir();
    nova(55);
    linha(QStringLiteral("100"), QStringLiteral("1"), QStringLiteral("2,00"));
    f->tbGravar->click();
    ASSERT_EQ(nota(), QStringLiteral("55,3,1,IM,212,2.0000,1.0000,0.1800,1.0000,2.0000,5.0000,4.5000,1.0000"));

    nova(55);
    linha(QStringLiteral("100"), QStringLiteral("3"), QStringLiteral("2,00"));
    f->tbGravar->click();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Nota já cadastrada."));
    EXPECT_EQ(f->QueryNFMF.State(), TDataSetState::dsInsert);
    EXPECT_EQ(f->QueryNFIMF.RecordCount(), 1);

    sql("alter table nfi add constraint nfi_teste_falha check (nfiqtde < 3)");
    f->QueryNFMF[u"nfnum"].SetAsInteger(56);
    f->tbGravar->click();
    EXPECT_TRUE(respostas.Ultima().mensagem.startsWith(QStringLiteral("Não foi possível gravar a nota fiscal manifesto.")))
        << respostas.Ultima().mensagem.toStdString();
    EXPECT_EQ(f->QueryNFMF.State(), TDataSetState::dsInsert);
    EXPECT_EQ(nota("nfnum = 56"), QString());
    EXPECT_EQ(valor("select count(*) from nfs where nfsnfnum = 56"), "0");
}

// Two stations save one number for one buyer at the same moment, both held at the buyer until a third session
// lets it go: one manifest is saved, the other station is told the number is taken.
TEST_F(FormNFMFTest, TwoStationsSavingOneNumberSaveOne)
{
    respostas.AceitarAvisos();
    abrir();
    nova(77);
    linha(QStringLiteral("100"), QStringLiteral("1"), QStringLiteral("2,00"));

    TDatabase outra;
    outra.Open(params());
    TNotaManifesto n;
    n.Empresa = 1;
    n.Parceiro = 1;
    n.Numero = 77;
    n.Serie = QStringLiteral("3");
    n.Emissao = n.Saida = QDate::currentDate();
    n.Lancamento = QDateTime::currentDateTime();
    n.Operacao = 212;
    n.Usuario = 3;
    n.Itens = {{100, 1, QStringLiteral("FD"), 1, 2, 4}};
    QString erroOutra;
    sql("begin; select parcod from par where parcod = 1 for update");
    std::thread estacao([&] {
        try {
            GravarNotaManifesto(outra, n);
        } catch (const std::exception& e) {
            erroOutra = QString::fromUtf8(e.what());
        }
    });
    std::thread soltar = QuandoBloquear([&] { db().exec("commit"); }, 2);
    f->tbGravar->click();
    soltar.join();
    estacao.join();
    const QString recusa = QStringLiteral("Nota já cadastrada.");
    const QString minha = respostas.TextosMensagens().join(u'|');
    EXPECT_NE(erroOutra == recusa, minha == recusa) << erroOutra.toStdString() << " / " << minha.toStdString();
    EXPECT_EQ(valor("select count(*) from nf where nfnum = 77"), "1");
}

// A setting that names nothing registered is named, and no manifest is started; a manifest found is deleted whole.
TEST_F(FormNFMFTest, AMissingSettingIsNamedAndAManifestIsDeletedWhole)
{
    respostas.AceitarAvisos();
    sql("update conf set conf_nfmf_parcod_interestadual = 9999 where confempparcod = 1");
    abrir();
    f->tbNovo->click();
    EXPECT_EQ(respostas.Ultima().mensagem,
              QStringLiteral("O comprador 9999 das vendas interestaduais das notas fiscais manifesto não está "
                             "cadastrado. Cadastre-o ou informe outro na configuração da empresa "
                             "(conf_nfmf_parcod_interestadual)."));
    EXPECT_NE(f->QueryNFMF.State(), TDataSetState::dsInsert);

    sql("update conf set conf_nfmf_parcod_interestadual = 2 where confempparcod = 1");
    nova(90);
    linha(QStringLiteral("100"), QStringLiteral("1"), QStringLiteral("2,00"));
    f->tbGravar->click();
    ASSERT_EQ(valor("select count(*) from nf where nfnum = 90"), "1");
    respostas.Responder(mrYes);
    f->tbExcluir->click();
    EXPECT_EQ(linhas("select (select count(*) from nf where nfnum = 90), (select count(*) from nfi where nfinfnum = "
                     "90), (select count(*) from nfs where nfsnfnum = 90)"),
              QStringLiteral("0,0,0"));
    EXPECT_EQ(f->QueryNFIMF.RecordCount(), 0);
}

} // namespace
