// The import proposal screen opened from the menu panel and driven offscreen: the header checks of a domestic and a
// foreign proposal on entering the item panel, items costed and written through the panel with their totals, a
// supplier change refused while a new proposal has items, the items renumbered after a deletion, the expenses'
// page, the freight by zone, the save; a save of a proposal another connection saved since it was loaded is refused;
// the product found by the search mode with its packaging, the panel's colours by state and a panel left cleared;
// the "+" buttons: supplier and client registers as dialogs giving their party back, the product register opened,
// and the product list opened with the text typed.
#include "PropostaImportacaoTeste.h"

#include "framework/search/ModoBuscaProduto.h"
#include "framework/crud/UnFormCadastroParceiro.h"
#include "framework/data/Sessao.h"
#include "framework/data/ValoresRegistro.h"
#include "framework/search/FormL.h"
#include "purchasing/UnFormPedCompra.h"
#include "products/wholesale/UnFormPro.h"
#include "purchasing/UnFormPropImportacao.h"
#include "registers/TelasCadastros.h"
#include "tests/support/MenuTeste.h"
#include "tests/support/ScriptedAnswers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTabWidget>
#include <QTest>

using namespace tavoren;
using namespace tavoren::test;

namespace {

class FormPropImportacaoTest : public PropostaImportacaoTeste {
protected:
    void SetUp() override
    {
        PropostaImportacaoTeste::SetUp();
        InstalarTelasCompras();
        menu = std::make_unique<TMenuTeste>();
        f = menu->Rotina<TFormPropImportacao>("Proposta de Importação", "68", "TFormPropImportacao");
        ASSERT_NE(f, nullptr);
    }
    void TearDown() override
    {
        menu.reset();
        PropostaImportacaoTeste::TearDown();
    }
    TQuery& pi() { return f->DM->QPI; }
    QLineEdit* e(const char* nome) { return f->findChild<QLineEdit*>(QLatin1String(nome)); }
    QString rotulo(const char* nome) { return f->findChild<QLabel*>(QLatin1String(nome))->text(); }
    // The header's checks on entering the item panel: '' when it opens, else the refusal shown.
    QString entrarPainel()
    {
        const int antes = int(respostas.TextosMensagens().size());
        const bool abriu = f->EntrarPainelItem();
        const QStringList m = respostas.TextosMensagens();
        return abriu ? QString() : (m.size() > antes ? m.last() : QStringLiteral("?"));
    }
    // An item typed on the panel: product, quantity and unit value, ICMS at 18%, written by Enter in storage.
    void escreverItem(int produto, const char* qtde, const char* unitario)
    {
        e("EditProCod")->setText(QString::number(produto));
        f->ProdutoInformado();
        e("EditQtde")->setText(QString::fromLatin1(qtde));
        e("EditVlUnit")->setText(QString::fromLatin1(unitario));
        f->SairVlUnit();
        f->SairFrete();
        e("EditAliqICMS")->setText(QStringLiteral("18"));
        f->SairICMS();
        ASSERT_TRUE(f->GravarItem()) << respostas.TextosMensagens().join(u'|').toStdString();
    }
    QString itens() { return linhas("select piiprocod, piiseq, piivl, piibcicms from pii order by piiseq"); }

    ScriptedAnswers respostas;
    std::unique_ptr<TMenuTeste> menu;
    TFormPropImportacao* f = nullptr;
};

TEST_F(FormPropImportacaoTest, ADomesticAndAForeignProposalAreCheckedCostedAndSaved)
{
    respostas.AceitarAvisos();
    EXPECT_TRUE(f->windowTitle().startsWith(QStringLiteral("Proposta de Importação")));
    EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("PanelTitulo"))->text(),
              QStringLiteral("PROPOSTA DE IMPORTAÇÃO [v23.01.30.01]"));

    // The header's checks in their order, for a supplier from abroad (21) and then one at home (20).
    f->tbNovo->click();
    const struct {
        const char* passo;
        std::function<void()> preencher;
        const char* recusa; // '' the panel opens
    } passos[] = {
        {"no supplier", [] {}, "Selecione o Fornecedor"},
        {"a foreign supplier", [&] { pi()[u"piparcod"].SetAsInteger(21); }, "Informe o Cambio FOB."},
        {"the FOB rate", [&] { pi()[u"pivldolar"].SetAsFloat(5); }, "Informe o valor dos produtos."},
        {"the products value", [&] { pi()[u"pivlpro"].SetAsFloat(400); }, "Informe o Cambio Frete."},
        {"the freight rate", [&] { pi()[u"pivldolarfrete"].SetAsFloat(5.1); }, "Informe o valor da taxa Fuel."},
        {"the fuel surcharge", [&] { pi()[u"pitaxafuel"].SetAsFloat(0); }, "Informe o PTAX."},
        {"the spread", [&] { pi()[u"piptax"].SetAsFloat(0); }, "Informe a quantidade de adições da proposta."},
        {"the additions", [&] { pi()[u"piadicao"].SetAsInteger(1); }, ""},
    };
    for (const auto& p : passos) {
        p.preencher();
        EXPECT_EQ(entrarPainel(), QString::fromUtf8(p.recusa)) << p.passo;
    }
    EXPECT_TRUE(f->ModoEstrangeiro());
    // Freight by zone: 10 packages of 5 kg and 30 000 cm3 weigh 60 by volume, in zone 3's second band.
    sql("update uve set uvelargura = 0.2, uvealtura = 0.3, uveprofundidade = 0.5 where uvecod = 1000;"
        "insert into zona_frete values (3, 1, 0, 50, 100), (3, 2, 50.01, 100, 150), (4, 1, 0, 100, 999);");
    e("EditProCod")->setText(QStringLiteral("100"));
    f->ProdutoInformado();
    EXPECT_EQ(e("EditUveCod")->text(), QStringLiteral("1000")) << "its only packaging for entry";
    e("EditQtde")->setText(QStringLiteral("10"));
    f->EntrarFrete();
    EXPECT_EQ(e("EditFrete")->text(), QStringLiteral("150,00"));
    const TFormPropImportacao::TFreteZona frete = f->CalcularFreteZona();
    EXPECT_EQ(frete.Peso, 60);
    EXPECT_EQ(frete.PesoBruto, 50);
    f->LimparPainelItem();
    f->EntrarSiscomex();
    EXPECT_EQ(e("EditSiscomex")->text(), QStringLiteral("42,06")) << "214,50 at the header's 5,10";
    e("EditSiscomex")->clear();

    // "Novo" leaves foreign mode; a domestic supplier needs none of the foreign figures.
    f->tbNovoClick();
    EXPECT_FALSE(f->ModoEstrangeiro());
    pi()[u"piparcod"].SetAsInteger(20);
    pi()[u"picliparcod"].SetAsInteger(50);
    pi()[u"pivldolar"].SetAsFloat(5);
    pi()[u"pivlpro"].SetAsFloat(400);
    pi()[u"pitaxaorigem"].SetAsFloat(40);
    EXPECT_EQ(entrarPainel(), QString());
    EXPECT_FALSE(f->ModoEstrangeiro());

    escreverItem(100, "3", "2,5");
    EXPECT_EQ(f->DM->QPII[u"piivl"].AsFloat(), 7.5);
    escreverItem(101, "4", "25");
    EXPECT_EQ(rotulo("LabelTotProdutos"), QStringLiteral("Valor Produtos: 107,50"));
    EXPECT_EQ(rotulo("LabelTotTaxaOrigem"), QStringLiteral("Taxa Origem: 10,75")) << "0,75 + 10,00";
    EXPECT_EQ(pi()[u"pivl"].AsFloat(), pi()[u"pibcicms"].AsFloat()) << "the proposal's value is its ICMS base";
    EXPECT_EQ(f->DM->QPII[u"piiseq"].AsInteger(), 2);

    // The supplier of a new proposal with items stays.
    pi()[u"piparcod"].SetAsInteger(21);
    EXPECT_EQ(respostas.TextosMensagens().last(),
              QStringLiteral("O fornecedor não pode ser alterado quando se tem item lançado!"));
    EXPECT_EQ(pi()[u"piparcod"].AsInteger(), 20);
    EXPECT_FALSE(f->ModoEstrangeiro());

    // The first item typed again: deleted through the question, the other renumbered to 1.
    escreverItem(102, "1", "10");
    respostas.Responder(mrNo).Responder(mrYes); // "Excluir", and sure
    e("EditProCod")->setText(QStringLiteral("100"));
    f->ProdutoInformado();
    QStringList posicoes;
    f->DM->QPII.VisitarRegistros(
        [&](bool) { posicoes << f->DM->QPII[u"piiprocod"].AsString() + u':' + f->DM->QPII[u"piiseq"].AsString(); });
    EXPECT_EQ(posicoes, (QStringList{QStringLiteral("101:1"), QStringLiteral("102:2")}));

    // An expense of a type entered twice replaces the first value.
    f->PageControl1->setCurrentIndex(TFormPropImportacao::AbaDespesas);
    for (const char* valor : {"30,00", "45,50"}) {
        e("EditTopCod")->setText(QStringLiteral("2"));
        e("EditTopDes")->setText(QStringLiteral("TAXA DESTINO"));
        e("EditVlDespesa")->setText(QString::fromLatin1(valor));
        ASSERT_TRUE(f->IncluiDespesas());
    }
    EXPECT_EQ(rotulo("LabelTotalDespesas"), QStringLiteral("Total Despesas: 45,50"));
    e("EditTopCod")->setText(QStringLiteral("2"));
    e("EditTopDes")->setText(QStringLiteral("TAXA DESTINO"));
    e("EditVlDespesa")->clear();
    EXPECT_FALSE(f->IncluiDespesas());
    EXPECT_EQ(respostas.TextosMensagens().last(), QStringLiteral("O valor desta despesa deve ser maior que zero!"));
    // Fixed cost without last month's invoicing: said, nothing divided.
    e("EditTopCod")->setText(QStringLiteral("3"));
    f->ProporValorDespesa();
    EXPECT_EQ(respostas.TextosMensagens().last(),
              QStringLiteral("A empresa não tem faturamento no último mês para o rateio do custo fixo."));
    e("EditTopCod")->clear();
    f->PageControl1->setCurrentIndex(TFormPropImportacao::AbaNotas);

    FotografarTela(f, {.Abas = "PageControl1", .Aba = 0, .Textos = {{"DBGridPII[0,0]", "101"}, {"DBEditBCICMS", "147,56"}, {"DBEditCambioFOB", "5,00"}, {"LabelTotAduaneiro", "Valor Aduaneiro: 121,00"}}, .Arquivo = "proposta-importacao.png"});

    f->MemoObs->setPlainText(QStringLiteral("ENTREGA EM SANTOS"));
    respostas.Responder(mrYes);
    f->tbGravar->click();
    EXPECT_FALSE(f->Editando()) << respostas.TextosMensagens().join(u'|').toStdString();
    EXPECT_EQ(itens(), QStringLiteral("101,1,100.0000,134.1500;102,2,10.0000,13.4100"));
    EXPECT_EQ(linhas("select pista, piobs, pivl, pibcicms, pitipofrete from pi"),
              QStringLiteral("AA,ENTREGA EM SANTOS,147.5600,147.5600,C"));
    EXPECT_EQ(linhas("select sum(piivloutrasdesp) from pii"), QStringLiteral("45.5000"));
}

TEST_F(FormPropImportacaoTest, ASaveOfAProposalAnotherConnectionSavedSinceItWasLoadedIsRefused)
{
    respostas.AceitarAvisos();
    f->tbNovo->click();
    pi()[u"piparcod"].SetAsInteger(20);
    pi()[u"picliparcod"].SetAsInteger(50);
    pi()[u"pivldolar"].SetAsFloat(5);
    pi()[u"pivlpro"].SetAsFloat(100);
    escreverItem(100, "1", "100");
    respostas.Responder(mrYes);
    f->tbGravar->click();
    ASSERT_FALSE(f->Editando());
    const int codigo = pi()[u"picod"].AsInteger();
    f->tbAlterar->click();
    escreverItem(101, "1", "50");
    // Another workstation saves the proposal meanwhile.
    db().exec(QStringLiteral("update pi set piversao = piversao + 1, pinum = 'OUTRA' where picod = %1")
                  .arg(codigo));
    respostas.Responder(mrYes);
    f->tbGravar->click();
    EXPECT_TRUE(f->Editando()) << "what was typed stays";
    EXPECT_TRUE(respostas.TextosMensagens().last().startsWith(
        QStringLiteral("Gravação Cancelada! Esta proposta foi gravada em outra estação")));
    EXPECT_EQ(itens(), QStringLiteral("100,1,100.0000,121.9500"));
    EXPECT_EQ(linhas("select pinum, pivl from pi"), QStringLiteral("OUTRA,121.9500"));
}

// The product by the search mode among the supplier's products for entry ("Pro." its code, "Ref." its reference,
// "C.B." a packaging's bar code): its only qualifying packaging taken, several chosen from a list, nothing found opens
// the product list. The mode left is the next screen's; the panel's edits open only while the proposal is edited.
TEST_F(FormPropImportacaoTest, TheProductIsFoundByTheSearchModeWithItsPackaging)
{
    respostas.AceitarAvisos();
    sql("update pro set proref = 'ARZ-5' where procod = 100;"
        "update uve set uvecodbar = '7890000001020' where uvecod = 1020;"
        "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uveun, uvemult, uveestprocod, uvessegcod,"
        " uveestempparcod, uvecodbar) values (1021, 102, 'V', 'PACOTE', 'FD', 6, 102, 1, 1, '7890000001021');"
        "delete from fpe where fpeprocod = 101 and fpeforparcod = 20;");
    const QColor face = QApplication::palette().color(QPalette::Button);
    EXPECT_FALSE(e("EditQtde")->isEnabled());
    EXPECT_EQ(e("EditQtde")->palette().color(QPalette::Base), face);
    f->tbNovo->click();
    EXPECT_TRUE(e("EditQtde")->isEnabled());
    EXPECT_EQ(e("EditQtde")->palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_TRUE(e("EditProDes")->styleSheet().contains(QStringLiteral("#FFFFE1"))) << "a description box";
    EXPECT_FALSE(e("EditUveCod")->isVisible()) << "the packaging is a hidden code";
    pi()[u"piparcod"].SetAsInteger(20);

    const struct {
        const char* caso;
        const char* modo;
        const char* texto;
        int lista;   // the list that opens: 0 none, 1 the product's packagings, 2 the supplier's products
        int escolha; // the packaging taken from it, 0 none
        const char* produto;
        const char* embalagem;
        const char* descricao;
    } casos[] = {
        {"a code of one packaging for entry", "Pro.", "0100", 0, 0, "100", "1000", "FARDO"},
        {"a reference", "Ref.", "ARZ-5", 0, 0, "100", "1000", "FARDO"},
        {"a bar code names its packaging", "C.B.", "7890000001021", 0, 0, "102", "1021", "PACOTE"},
        {"two packagings: one chosen from a list", "Pro.", "102", 1, 1020, "102", "1020", "CAIXA"},
        {"a product the supplier does not sell: the list, left", "Pro.", "101", 2, 0, "", "", ""},
        {"an unknown reference: a product taken from the list", "Ref.", "XYZ", 2, 1021, "102", "1021", "PACOTE"},
    };
    auto* seta = f->findChild<QAbstractButton*>(QStringLiteral("bbseta"));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        while (f->ModoBusca() != QLatin1String(c.modo))
            seta->click();
        EXPECT_EQ(f->findChild<QAbstractButton*>(QStringLiteral("bbPro"))->text(), QLatin1String(c.modo));
        f->LimparPainelItem();
        if (c.lista)
            respostas.ResponderDialogo([&c](QWidget& w) {
                auto& l = static_cast<TFormL&>(w);
                l.show();
                if (!c.escolha)
                    return int(mrCancel);
                // The product list carries the packaging after the product; the packagings' list first.
                EXPECT_TRUE(l.QueryLoc.Locate(l.QueryLoc.Fields(c.lista == 2 ? 1 : 0).FieldName(), c.escolha));
                QTest::keyClick(l.DBGridB, Qt::Key_Return);
                return l.ModalResult();
            });
        const auto dialogos = respostas.Dialogos().size();
        e("EditProCod")->setText(QString::fromLatin1(c.texto));
        f->SairProduto();
        EXPECT_EQ(respostas.Dialogos().size() - dialogos, c.lista ? 1 : 0);
        EXPECT_EQ(e("EditProCod")->text(), QLatin1String(c.produto));
        EXPECT_EQ(e("EditUveCod")->text(), QLatin1String(c.embalagem));
        EXPECT_EQ(e("EditUveDes")->text(), QLatin1String(c.descricao));
    }

    // The panel left for the header starts the next item from nothing.
    f->activateWindow();
    QApplication::setActiveWindow(f);
    e("EditQtde")->setFocus();
    e("EditQtde")->setText(QStringLiteral("3"));
    f->findChild<QWidget*>(QStringLiteral("DBEditNumProcesso"))->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(e("EditProCod")->text(), QString());
    EXPECT_EQ(e("EditQtde")->text(), QString());

    // "C.B." left on this screen is not the next one's: every screen starts by the product code, its button
    // saying so.
    while (f->ModoBusca() != QLatin1String("C.B."))
        seta->click();
    EXPECT_EQ(f->findChild<QAbstractButton*>(QStringLiteral("bbPro"))->toolTip(),
              QStringLiteral("Busca pelo código de barras de uma embalagem (» muda o modo)"));
    pi().Cancel();
    delete f;
    f = nullptr;
    TFormPropImportacao g;
    EXPECT_EQ(g.ModoBusca(), QStringLiteral("Pro."));
    EXPECT_EQ(g.findChild<QAbstractButton*>(QStringLiteral("bbPro"))->text(), QStringLiteral("Pro."));
    EXPECT_EQ(g.findChild<QAbstractButton*>(QStringLiteral("bbPro"))->toolTip(),
              QStringLiteral("Busca pelo código do produto (» muda o modo)"));
}

// "+" beside supplier and client: the register as a dialog, the party it showed last coming into the proposal
// (none shown keeps the field; a supplier change the items forbid is put back). "+" beside the product opens the
// product register; a text that is no code opens the supplier's product list filtered by it.
TEST_F(FormPropImportacaoTest, ThePlusButtonsTakeTheRegistersPartyBackAndTheListOpensWithTheTypedText)
{
    InstalarTelasCadastros();
    respostas.AceitarAvisos();
    sql("insert into par (parcod, pardes, parsit) values (30, 'CLIENTE DA IMPORTACAO', 'A');"
        "insert into cli (cliparcod) values (30);"
        "update pro set prodes = 'ARROZ AGULHA' where procod = 100;"
        "update pro set prodes = 'FEIJAO PRETO' where procod = 101;"
        "update pro set prodes = 'ARROZ PARBOILIZADO' where procod = 102;");
    f->tbNovo->click();
    const struct {
        const char* caso;
        const char* botao;
        int mostrado; // the party the register shows when closed, 0 none
        const char16_t* campo;
        int fica;
        int itens;    // items on the new proposal when "+" is pressed
        const char* aviso;
    } casos[] = {
        {"a supplier from abroad", "sbForn", 21, u"piparcod", 21, 0, nullptr},
        {"another supplier, no items yet", "sbForn", 20, u"piparcod", 20, 0, nullptr},
        {"the client", "sbCli", 30, u"picliparcod", 30, 0, nullptr},
        {"the client register showing none", "sbCli", 0, u"picliparcod", 30, 0, nullptr},
        {"a supplier change with an item", "sbForn", 21, u"piparcod", 20, 1,
         "O fornecedor não pode ser alterado quando se tem item lançado!"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        if (c.itens && f->DM->QPII.IsEmpty())
            item(*f->DM, 100, 1000, 1, 10);
        respostas.ResponderDialogo([&c](QWidget& w) {
            auto* cadastro = qobject_cast<TFormCadastroParceiro*>(&w);
            EXPECT_NE(cadastro, nullptr);
            if (cadastro && c.mostrado)
                cadastro->Abrir(c.mostrado);
            return int(mrOk);
        });
        const auto mensagens = respostas.TextosMensagens().size();
        f->findChild<QAbstractButton*>(QLatin1String(c.botao))->click();
        EXPECT_EQ(pi()[c.campo].AsInteger(), c.fica);
        if (c.aviso)
            EXPECT_EQ(respostas.TextosMensagens().value(mensagens), QString::fromUtf8(c.aviso));
        else
            EXPECT_EQ(respostas.TextosMensagens().size(), mensagens);
    }
    EXPECT_NE(e("EditFornDes")->text(), QString()) << "the supplier's descriptions read again";

    // The supplier's three packagings for entry: two of rice, one of parboiled rice.
    const struct {
        const char* digitado;
        const char* busca; // the list's typed search, '' the whole list
        const char* todas; // what every row's description holds
        int linhas;
    } listas[] = {
        {"arroz", "ARROZ", "ARROZ", 2},
        {"arroz parbo", "ARROZ PARBO", "ARROZ PARBOILIZADO", 1},
        {"mandioca", "", "", 3},
    };
    // Letters are no code: in "Pro." the list is searched by description (the mode is kept between screens).
    while (f->ModoBusca() != QLatin1String("Pro."))
        f->findChild<QAbstractButton*>(QStringLiteral("bbseta"))->click();
    for (const auto& l : listas) {
        SCOPED_TRACE(l.digitado);
        QString busca, linhas;
        int total = 0, comTexto = 0;
        respostas.ResponderDialogo([&](QWidget& w) {
            auto& lista = static_cast<TFormL&>(w);
            lista.show();
            busca = lista.TextoBusca();
            for (lista.QueryLoc.First(); !lista.QueryLoc.Eof(); lista.QueryLoc.Next()) {
                ++total;
                comTexto += lista.QueryLoc.Fields(2).AsString().contains(QLatin1String(l.todas));
            }
            return int(mrCancel);
        });
        f->LimparPainelItem();
        e("EditProCod")->setText(QString::fromLatin1(l.digitado));
        f->SairProduto();
        EXPECT_EQ(busca, QLatin1String(l.busca));
        EXPECT_EQ(total, l.linhas);
        EXPECT_EQ(comTexto, total);
    }
    pi().Cancel();

    f->findChild<QAbstractButton*>(QStringLiteral("sbaddpro"))->click();
    TFormPro* cadastro = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<TFormPro*>(w))
            cadastro = p;
    ASSERT_NE(cadastro, nullptr);
    EXPECT_TRUE(cadastro->isVisible());
    f->findChild<QAbstractButton*>(QStringLiteral("sbaddpro"))->click();
    int abertos = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        abertos += qobject_cast<TFormPro*>(w) != nullptr;
    EXPECT_EQ(abertos, 1) << "brought to the front, not opened twice";
    delete cadastro;
}

} // namespace
