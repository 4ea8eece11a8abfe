// The transfer screen driven offscreen: the items of a transfer as the clerk types them (one line per product, the
// availability in base units also under pending stock, an accounting operation taking any quantity, fractions by
// the setting, the companies and operation fixed once an item is written, the refusals of an item), its save, and
// the consultation of what one company sent another.
#include "tests/stock/transfers/TransferenciaTeste.h"

#include "framework/search/FormL.h"
#include "stock/transfers/UnFormTransfEstoque.h"
#include "tests/support/ScriptedAnswers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTabWidget>

using namespace tavoren;
using namespace tavoren::test;

namespace {

class FormTransfEstoqueTest : public TransferenciaTeste {
protected:
    void TearDown() override
    {
        delete tela.data();
        TransferenciaTeste::TearDown();
    }
    TFormTransfEstoque* abrir()
    {
        delete tela.data();
        tela = new TFormTransfEstoque;
        MostrarAtiva(tela);
        return tela;
    }
    // A code typed and left for a control of its own page.
    void codigo(QLineEdit* e, const QString& valor)
    {
        Redigitar(e, valor);
        (tela->PageControl1->currentIndex() == 0 ? static_cast<QWidget*>(tela->MemoObs) : tela->DateTimePicker1)
            ->setFocus();
    }
    // Novo, the destination and the operation typed.
    void nova(int destino, int operacao)
    {
        tela->tbNovo->click();
        codigo(tela->DBEditEmpDestCod, QString::number(destino));
        codigo(tela->DBEdit9, QString::number(operacao));
    }
    // The next list answered with its row whose packaging code (its second column) is `embalagem`; its rows kept
    // as "product:packaging:free" in `linhas`.
    void escolher(int embalagem, QStringList* linhas = nullptr)
    {
        respostas.ResponderDialogo([embalagem, linhas](QWidget& w) {
            auto& l = static_cast<TFormL&>(w);
            TQuery& q = l.QueryLoc;
            // In the statement's order: the list reorders itself when shown.
            for (q.First(); linhas && !q.Eof(); q.Next())
                *linhas << QStringLiteral("%1:%2:%3").arg(q.Fields(0).AsString(), q.Fields(1).AsString(),
                                                          q.Fields(4).AsString());
            l.show();
            EXPECT_TRUE(q.Locate(q.Fields(1).FieldName(), embalagem)) << embalagem;
            l.DBGridBDblClick();
            return l.ModalResult();
        });
    }
    void modo(const char* m)
    {
        while (tela->ModoBusca() != QLatin1String(m))
            tela->findChild<QAbstractButton*>(QStringLiteral("bbseta"))->click();
    }
    // A product typed in the search mode shown, then its quantity and Enter.
    void item(const QString& produto, const QString& qtde)
    {
        Redigitar(tela->Edit10, produto);
        tela->EditValor->setFocus();
        Redigitar(tela->EditQtde, qtde);
        QTest::keyClick(tela->EditQtde, Qt::Key_Return);
    }
    ScriptedAnswers respostas;
    QPointer<TFormTransfEstoque> tela;
};

TEST_F(FormTransfEstoqueTest, TheItemsOfATransfer)
{
    respostas.AceitarAvisos();
    abrir();
    EXPECT_FALSE(tela->tbGravar->isEnabled());
    nova(20, 900);
    EXPECT_EQ(tela->cbModelo->currentText(), "55 - NFe");
    EXPECT_EQ(Achar(tela, "EditOpNFDes")->text(), "TRANSFERENCIA - GC");

    struct {
        const char* nome;
        const char* produto;
        const char* qtde;
        const char* recusa; // nullptr: taken
        int linhas;
    } casos[] = {
        // 100 has a unit and a box: the unit is chosen from the list of its packagings.
        {"a quantity of zero", "100", "0", "A quantidade do item deve ser maior que zero!", 0},
        {"a fraction while fractions are off", "100", "1,5", "O sistema está configurado para utilizar somente", 0},
        {"more than the 200 free units", "100", "201", "A quantidade Disponível é menor que a quantidade informada!", 0},
        {"the unit", "100", "2", nullptr, 1},
        {"17 boxes are 204 units, beyond the 200 free", "7890000001001", "17", "A quantidade Disponível é menor", 1},
        {"the same product in its box replaces the line", "7890000001001", "1", nullptr, 1},
        {"another product", "101", "5", nullptr, 2},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nome);
        if (QString::fromLatin1(k.produto).size() > 5) {
            while (tela->ModoBusca() != QLatin1String("C.B."))
                tela->findChild<QAbstractButton*>(QStringLiteral("bbseta"))->click();
        } else {
            while (tela->ModoBusca() != QLatin1String("Pro."))
                tela->findChild<QAbstractButton*>(QStringLiteral("bbseta"))->click();
        }
        const int mostradas = respostas.Mensagens().size();
        // The same code typed again after a refusal is no change: the panel stays, no list.
        if (QLatin1String(k.produto) == QLatin1String("100") && tela->Edit10->text() != QLatin1String("100"))
            escolher(1000);
        item(QString::fromLatin1(k.produto), QString::fromUtf8(k.qtde));
        if (k.recusa) {
            ASSERT_GT(respostas.Mensagens().size(), mostradas);
            EXPECT_TRUE(respostas.Ultima().mensagem.startsWith(QString::fromUtf8(k.recusa)))
                << respostas.Ultima().mensagem.toStdString();
        }
        EXPECT_EQ(tela->Itens().size(), k.linhas);
        EXPECT_EQ(tela->QueryNFI.RecordCount(), k.linhas);
    }
    EXPECT_EQ(tela->Itens().first().Embalagem, 1001) << "the box replaced the unit";

    // The same product and packaging typed again: altered in the panel, or its line deleted and then typed anew.
    respostas.Responder(mrYes); // "&Alterar"
    Redigitar(tela->Edit10, QStringLiteral("101"));
    tela->EditValor->setFocus();
    EXPECT_EQ(respostas.Ultima().mensagem, "Registro já existente. O que deseja fazer?");
    EXPECT_EQ(tela->EditQtde->text(), "5");
    EXPECT_EQ(tela->EditValor->text(), "2,50");
    // A double click on the first line takes its product and packaging back into the panel the same way.
    tela->Edit10->clear();
    tela->EditQtde->clear();
    tela->QueryNFI.First();
    respostas.Responder(mrYes); // "&Alterar"
    tela->DBGrid2DblClick();
    EXPECT_EQ(respostas.Ultima().mensagem, "Registro já existente. O que deseja fazer?");
    EXPECT_EQ(tela->Edit10->text(), QString::number(tela->Itens().first().Produto));
    EXPECT_EQ(tela->EditQtde->text(), "1");
    tela->Edit10->clear();
    respostas.Responder(mrNo).Responder(mrYes); // "&Excluir", confirmed
    Redigitar(tela->Edit10, QStringLiteral("101"));
    tela->EditValor->setFocus();
    EXPECT_EQ(tela->Itens().size(), 1);
    item(QStringLiteral("101"), QStringLiteral("5"));
    ASSERT_EQ(tela->Itens().size(), 2);
    EXPECT_EQ(tela->findChild<QLabel*>(QStringLiteral("LabelQtdeItens"))->text(), "Qtde. Itens: 2");
    EXPECT_EQ(tela->findChild<QLabel*>(QStringLiteral("LabelValorTotal"))->text(), "Valor Total: 15,00")
        << "1 box x 2,50 and 5 x 2,50";
    // The companies and the operation are fixed once an item is written: their buttons refuse, a typed code is put
    // back with its descriptions.
    struct {
        QAbstractButton* botao;
        const char* recusa;
    } fixos[] = {{tela->bbEmpOrig, "A Filial não pode ser alterada quando se tem item lançado!"},
                 {tela->bbEmpDest, "A Filial não pode ser alterada quando se tem item lançado!"},
                 {tela->bbOpNF, "A Operação não pode ser alterada quando se tem item lançado."}};
    for (const auto& k : fixos) {
        k.botao->click();
        EXPECT_EQ(respostas.Ultima().mensagem, QString::fromUtf8(k.recusa)) << k.botao->objectName().toStdString();
    }
    codigo(tela->DBEditEmpDestCod, QStringLiteral("21"));
    EXPECT_EQ(respostas.Ultima().mensagem, "A Filial não pode ser alterada quando se tem item lançado!");
    EXPECT_EQ(tela->DBEditEmpDestCod->text(), "20");
    EXPECT_EQ(Achar(tela, "EditEmpDestFan")->text(), "FILIAL DF");
    EXPECT_EQ(tela->DBEdit9->text(), "900");
    FotografarTela(tela, {.Abas = "PageControl1", .Aba = 0, .Textos = {{"EditEmpDestFan", "FILIAL DF"}}});

    tela->tbGravarClick();
    ASSERT_FALSE(tela->Inserindo()) << respostas.Ultima().mensagem.toStdString();
    EXPECT_EQ(tela->Gravada().Numero, 501);
    EXPECT_EQ(tela->QueryNFI.RecordCount(), 2) << "the saved invoice shown";
    EXPECT_EQ(valor(QStringLiteral("select count(*) from nfi where nfinfcod = %1").arg(tela->Gravada().Entrada)), "2");
    EXPECT_EQ(extratoDiverge(), "");

    // The consultation: what 1 sent 20; the other way, the entries 20 took from 1.
    tela->PageControl1->setCurrentIndex(1);
    codigo(tela->EditConsOrig, QStringLiteral("1"));
    codigo(tela->EditConsDest, QStringLiteral("1"));
    tela->bbSelAb->click();
    EXPECT_EQ(respostas.Ultima().mensagem, "Você deve selecionar empresas diferentes.");
    codigo(tela->EditConsDest, QStringLiteral("20"));
    tela->bbSelAb->click();
    ASSERT_EQ(tela->QueryTransf.RecordCount(), 2);
    tela->QueryTransf.First();
    EXPECT_EQ(tela->QueryTransf[u"prodes"].AsString(), "ARROZ");
    EXPECT_EQ(tela->QueryTransf[u"qt_saida"].AsFloat(), 12);
    EXPECT_EQ(tela->QueryTransf[u"qt_saldo"].AsFloat(), 12);
    EXPECT_EQ(tela->StatusBar1->TextoPainel(0), "Número de registros: 2");
    // The second tab's picture beside the first one's (docs/transferencia-estoque-consulta.png).
    const QString captura = qEnvironmentVariable("TAVOREN_CAPTURA");
    if (!captura.isEmpty())
        qputenv("TAVOREN_CAPTURA", QString(captura).replace(QStringLiteral(".png"), QStringLiteral("-consulta.png")).toUtf8());
    FotografarTela(tela, {.Abas = "PageControl1", .Aba = 1, .Textos = {{"EditConsDestFan", "FILIAL DF"}}});
    if (!captura.isEmpty())
        qputenv("TAVOREN_CAPTURA", captura.toUtf8());
    codigo(tela->EditConsOrig, QStringLiteral("20"));
    codigo(tela->EditConsDest, QStringLiteral("1"));
    tela->bbSelAb->click();
    ASSERT_EQ(tela->QueryTransf.RecordCount(), 2);
    tela->QueryTransf.First();
    EXPECT_EQ(tela->QueryTransf[u"qt_saida"].AsFloat(), 0);
    EXPECT_EQ(tela->QueryTransf[u"qt_entrada"].AsFloat(), 12);
    EXPECT_EQ(tela->QueryTransf[u"qt_saldo"].AsFloat(), -12);
    tela->EditConsOrig->clear();
    tela->bbSelAb->click();
    EXPECT_EQ(respostas.Ultima().mensagem, "Selecione a Empresa Origem.");
}

TEST_F(FormTransfEstoqueTest, AvailabilityByOperation)
{
    respostas.AceitarAvisos();
    // 120 free base units: under an operation keeping pending stock "Qtde. Disp." is 120 units, so 10 boxes of 12
    // pass and 11 do not; an accounting operation takes any quantity; one needing a purchase order takes none.
    sql("update est set estqtde = 120, estqtdecont = 120 where estempparcod = 1 and estprocod = 100;"
        "update conf set conf_usa_qtde_frac = 'S' where confempparcod = 1;"
        "insert into tribtransf (tribtransforigempparcod, tribtransfdestempparcod, tribtransfprincopnfcod,"
        " tribtransfalternopnfcod, tribtransfalter2nopnfcod) values (1, 21, 904, 912, null)"
        " on conflict (tribtransforigempparcod, tribtransfdestempparcod) do update"
        " set tribtransfprincopnfcod = 904, tribtransfalternopnfcod = 912, tribtransfalter2nopnfcod = 903");
    struct {
        const char* nome;
        int operacao;
        const char* produto;
        const char* qtde;
        const char* disponivel;
        const char* recusa;
    } casos[] = {
        {"pending stock: 11 boxes are 132 units", 904, "7890000001001", "11", "120",
         "A quantidade Disponível é menor"},
        {"pending stock: 10 boxes are 120 units", 904, "7890000001001", "10", "120", nullptr},
        {"an accounting operation takes any quantity", 903, "7890000001001", "1000", "10", nullptr},
        {"a fraction with fractions on", 903, "101", "1,5", "50", nullptr},
        {"an operation needing a purchase order takes no item", 912, "101", "1", "50", "Informe o pedido deste item."},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nome);
        abrir();
        nova(21, k.operacao);
        const bool barras = QString::fromLatin1(k.produto).size() > 5;
        while (tela->ModoBusca() != (barras ? QLatin1String("C.B.") : QLatin1String("Pro.")))
            tela->findChild<QAbstractButton*>(QStringLiteral("bbseta"))->click();
        Redigitar(tela->Edit10, QString::fromLatin1(k.produto));
        tela->EditValor->setFocus();
        EXPECT_EQ(tela->EditQtdeDisp->text(), k.disponivel);
        const int mostradas = respostas.Mensagens().size();
        Redigitar(tela->EditQtde, QString::fromLatin1(k.qtde));
        QTest::keyClick(tela->EditQtde, Qt::Key_Return);
        if (k.recusa) {
            ASSERT_GT(respostas.Mensagens().size(), mostradas);
            EXPECT_TRUE(respostas.Ultima().mensagem.startsWith(QString::fromUtf8(k.recusa)))
                << respostas.Ultima().mensagem.toStdString();
            EXPECT_TRUE(tela->Itens().isEmpty());
        } else {
            EXPECT_EQ(tela->Itens().size(), 1) << respostas.Ultima().mensagem.toStdString();
        }
    }
}

TEST_F(FormTransfEstoqueTest, TheProductSearch)
{
    respostas.AceitarAvisos();
    // 102 put out of line is listed nowhere; 103 is stocked by 20 alone, not the origin.
    sql("update est set estforalinha = 'S' where estempparcod = 1 and estprocod = 102;"
        "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm, proref) values"
        " (103, 'OVOS', 1, 1, '04072100', 'OVO');"
        "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uveun, uvemult) values (1030, 103, 'P', 'DUZIA', 'UN', 1);"
        "insert into est (estempparcod, estprocod, estqtde, estqtdecont, estforalinha) values (20, 103, 10, 10, 'N')");
    abrir();
    nova(20, 900);
    struct {
        const char* nome;
        const char* modo;
        const char* texto;
        int escolha;         // the row taken from the list opened, 0: none opens
        const char* listadas; // that list's rows as "product:packaging:free"
        const char* produto;
        const char* embalagem;
        const char* disponivel;
    } casos[] = {
        {"one packaging: taken", "Pro.", "101", 0, "", "101", "UNIDADE", "50"},
        {"the unit and the box: chosen", "Pro.", "100", 1001, "100:1000:UN, 100:1001:CX", "100", "CAIXA", "16"},
        {"by reference, several packagings", "Ref.", "ARZ", 1000, "100:1000:UN, 100:1001:CX", "100", "UNIDADE",
         "200"},
        {"the box's bar code names one packaging", "C.B.", "7890000001001", 0, "", "100", "CAIXA", "16"},
        // Not found: the listing of the origin's stock, one row per packaging, descriptions like the text.
        {"an unknown reference lists the descriptions", "Ref.", "O", 1010,
         "100:1000:200, 100:1001:16, 101:1010:50", "101", "UNIDADE", "50"},
        {"the origin's stock only", "Ref.", "OVO", 0, "", "", "", ""},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nome);
        modo(k.modo);
        tela->Edit10->clear();
        QStringList linhas;
        if (k.escolha)
            escolher(k.escolha, &linhas);
        const int mostradas = respostas.Mensagens().size();
        Redigitar(tela->Edit10, QString::fromLatin1(k.texto));
        tela->EditValor->setFocus();
        // By description: ARROZ's two packagings (in either order) before FEIJAO.
        if (linhas.size() == 3)
            std::sort(linhas.begin(), linhas.begin() + 2);
        EXPECT_EQ(linhas.join(QStringLiteral(", ")), k.listadas);
        EXPECT_EQ(tela->Edit10->text(), k.produto);
        EXPECT_EQ(tela->EditUveDes->text(), k.embalagem);
        EXPECT_EQ(tela->EditQtdeDisp->text(), k.disponivel);
        if (!*k.produto)
            EXPECT_EQ(respostas.Mensagens().value(mostradas).mensagem,
                      "Listagem vazia! Esta lista mostra só embalagens dos produtos em linha com estoque na empresa de "
                      "origem, e nenhum registro cadastrado atende a isso; o cadastro fica em Produtos > Produtos "
                      "Varejo, atalho 28.");
    }

    // The list button lists the whole stock; a cancelled list puts the panel back.
    modo("Pro.");
    Redigitar(tela->Edit10, QStringLiteral("101"));
    tela->EditValor->setFocus();
    respostas.ResponderDialogo([](QWidget& w) {
        static_cast<TFormL&>(w).QueryLoc.Close(); // Esc
        return int(mrCancel);
    });
    tela->bbPro->click();
    EXPECT_EQ(tela->Edit10->text(), "101");
    EXPECT_EQ(tela->EditUveDes->text(), "UNIDADE");
    QStringList linhas;
    escolher(1001, &linhas);
    tela->bbPro->click();
    std::sort(linhas.begin(), linhas.begin() + qMin(2, int(linhas.size())));
    EXPECT_EQ(linhas.join(QStringLiteral(", ")), "100:1000:200, 100:1001:16, 101:1010:50");
    EXPECT_EQ(tela->Edit10->text(), "100");
    EXPECT_EQ(tela->EditUveDes->text(), "CAIXA");
    EXPECT_EQ(tela->EditMult->text(), "12");

    // A space in the code opens the same listing; under "Pro." letters are not typed.
    tela->Edit10->clear();
    tela->Edit10->setFocus();
    QTest::keyClicks(tela->Edit10, QStringLiteral("a1b"));
    EXPECT_EQ(tela->Edit10->text(), "1");
    escolher(1010);
    QTest::keyClick(tela->Edit10, Qt::Key_Space);
    EXPECT_EQ(tela->Edit10->text(), "101");
    EXPECT_EQ(tela->EditQtdeDisp->text(), "50");
}

TEST_F(FormTransfEstoqueTest, TheOperationNeedsBothCompaniesAndTheirChoiceClearsIt)
{
    respostas.AceitarAvisos();
    abrir();
    const QColor cinza = QApplication::palette().color(QPalette::Button);
    EXPECT_EQ(tela->Edit10->palette().color(QPalette::Base), cinza) << "browsing: grey";
    tela->tbNovo->click();
    EXPECT_EQ(Achar(tela, "EditEmpOrigFan")->text(), "MATRIZ") << "the logged company, the usual origin";
    EXPECT_EQ(tela->Edit10->palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_EQ(tela->EditProDes->palette().color(QPalette::Base), QApplication::palette().color(QPalette::ToolTipBase));

    struct {
        const char* origem;
        const char* destino;
        const char* recusa;
        QLineEdit* TFormTransfEstoque::*focada;
    } casos[] = {
        {"", "", "Selecione a Empresa Origem.", &TFormTransfEstoque::EditEmpOrigCod},
        {"1", "", "Selecione a Empresa Destino.", &TFormTransfEstoque::DBEditEmpDestCod},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.recusa);
        tela->EditEmpOrigCod->setText(QString::fromLatin1(k.origem));
        tela->DBEditEmpDestCod->setText(QString::fromLatin1(k.destino));
        tela->bbOpNF->click();
        EXPECT_EQ(respostas.Ultima().mensagem, QString::fromUtf8(k.recusa));
        EXPECT_EQ(tela->focusWidget(), tela->*k.focada);
    }
    codigo(tela->DBEditEmpDestCod, QStringLiteral("20"));
    codigo(tela->DBEdit9, QStringLiteral("900"));
    EXPECT_EQ(Achar(tela, "EditOpNFDes")->text(), "TRANSFERENCIA - GC");
    // Another destination chosen takes the operation away.
    codigo(tela->DBEditEmpDestCod, QStringLiteral("21"));
    EXPECT_EQ(Achar(tela, "EditEmpDestFan")->text(), "FILIAL GO");
    EXPECT_EQ(tela->DBEdit9->text(), "");
    EXPECT_EQ(Achar(tela, "EditOpNFDes")->text(), "");
    // So does one taken from the destination's list.
    codigo(tela->DBEdit9, QStringLiteral("900"));
    ASSERT_EQ(Achar(tela, "EditOpNFDes")->text(), "TRANSFERENCIA - GC");
    respostas.ResponderDialogo([](QWidget& w) {
        auto& l = static_cast<TFormL&>(w);
        l.show();
        EXPECT_TRUE(l.QueryLoc.Locate(l.QueryLoc.Fields(0).FieldName(), 20));
        l.DBGridBDblClick();
        return l.ModalResult();
    });
    tela->bbEmpDest->click();
    EXPECT_EQ(tela->DBEditEmpDestCod->text(), "20");
    EXPECT_EQ(tela->DBEdit9->text(), "");

    // The consultation's filter box folds away under its picture and comes back.
    tela->PageControl1->setCurrentIndex(1);
    tela->Image3->click();
    EXPECT_TRUE(tela->GroupBoxFiltro->isHidden());
    EXPECT_EQ(tela->Image3->text(), "▼");
    tela->Image3->click();
    EXPECT_FALSE(tela->GroupBoxFiltro->isHidden());
    EXPECT_EQ(tela->Image3->text(), "▲");
}

} // namespace
