// The main road on a new installation, as a clerk walks it: the program started on the installation's database
// with the support login, every screen opened from the menu panel by the routine the tree gives for its key, and
// every value typed on the screens' components; the test runs no SQL of its own (it only reads the outcome).

#include "app/UnFormValidaQuery.h"
#include "crm/UnFrmManVisitasVisu.h"
#include "devices/ecfutilities/UnFormCancelaCupomECF.h"
#include "finance/payroll/UnFormFolhaPagamento.h"
#include "finance/slips/UnFormImprPromissoria.h"
#include "framework/data/TextoDocumento.h"
#include "framework/search/FormL.h"
#include "framework/widgets/AvisoSaidaTela.h"
#include "products/pricebooks/UnFormAtuPre.h"
#include "retail/UnFormECF.h"
#include "serviceorders/baskets/UnFormPVCB.h"
#include "tests/scenario/AjudaTelas.h"
#include "tests/scenario/CaminhoApoio.h"
#include "tests/scenario/dia/OperadorDia.h"
#include "tests/scenario/dia/TelasDia.h"
#include "tests/support/ConferenciaArquivosFiscais.h"
#include "tests/support/DatabaseTest.h"
#include "tests/support/DinheiroTela.h"
#include "tests/support/RegrasTela.h"

#include "app/UnInicio.h"
#include "app/UnMenuArvore.h"
#include "app/UnMenuPrincipal.h"
#include "app/UnPrincipal.h"
#include "config/UnFormConf.h"
#include "fiscalbooks/taxrules/UnFormTribPro.h"
#include "fiscalbooks/taxrules/UnRegistrosTributarios.h"
#include "finance/cash/UnFormCx.h"
#include "finance/cash/UnFormFechCX.h"
#include "fiscalbooks/electronicbook/UnLivro_Eletronico.h"
#include "fiscalbooks/sintegra/UnFormSintegra.h"
#include "finance/cash/UnFrmExtrMovCx.h"
#include "finance/settlement/UnFormBaiRC.h"
#include "framework/crud/UnBaseCadastro.h"
#include "framework/data/AvisosSaida.h"
#include "framework/data/DataSet.h"
#include "framework/data/EventosFiscais.h"
#include "framework/data/Sessao.h"
#include "framework/dispatch/CatalogoTelas.h"
#include "framework/dispatch/UnDespacho.h"
#include "framework/dispatch/UnTelas.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/ControlesDados.h"
#include "framework/widgets/EventosDataSet.h"
#include "framework/widgets/PainelResizer.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/UnBase.h"
#include "framework/widgets/TaxaEdit.h"
#include "framework/widgets/TotalColuna.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/UnGridCustomizado.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/FormMens.h"
#include "framework/widgets/FormProcesso.h"
#include "framework/widgets/MotivoSemDigitacao.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/search/ModoBuscaProduto.h"
#include "framework/search/UnCriadorLookup.h"
#include "framework/crud/EventosDocumento.h"
#include "framework/widgets/CompCtrl.h"
#include "tests/support/Digitacao.h"
#include "goods/entry/UnFormNF.h"
#include "serviceorders/UnFormPVServIncluirNF.h"
#include "serviceorders/UnPVServ.h"
#include "serviceorders/UnPVServBusca.h"
#include "serviceorders/desk/UnFrmApoio.h"
#include "invoicing/billing/UnFaturamentoBanco.h"
#include "invoicing/billing/UnFormFatPed.h"
#include "invoicing/operations/UnFormOpNF.h"
#include "platform/DatabaseLocation.h"
#include "products/pricebooks/UnFormLP.h"
#include "products/pricing/UnFormPreco.h"
#include "products/record/UnDMProduto.h"
#include "products/pricing/UnFormPrecoCopiaLivro.h"
#include "products/pricing/UnFormPrecoItem.h"
#include "products/pricing/UnFormPrecoItemold.h"
#include "products/pricing/UnFormPrecoItemLivro.h"
#include "products/pricing/UnFormPrecoSimulacao.h"
#include "products/record/UnFormProServ.h"
#include "products/record/UnFormProduto.h"
#include "products/wholesale/UnFormPro.h"
#include "purchasing/UnFormPedCompra.h"
#include "purchasing/UnFormPedCompraIncluiPCI.h"
#include "countercash/UnFormCaixaBalcaoRecebDetTEF.h"
#include "countercash/UnFormCaixaBalcaoRecebTEF.h"
#include "countercash/UnFormCaixaBalcaoTEF.h"
#include "cte/issuing/UnFormCTeIncluirNF.h"
#include "finance/cash/UnFormExtOFX.h"
#include "finance/payables/UnBuscaDoc.h"
#include "finance/payables/UnFormCPagBusca.h"
#include "finance/receivables/UnCRecebBusca.h"
#include "finance/settlement/UnDivParc.h"
#include "invoicing/returns/UnLNF.h"
#include "logistics/loads/UnFormCar.h"
#include "logistics/loads/UnFormCarNf.h"
#include "logistics/loads/UnFormImprMapas.h"
#include "printing/manager/UnGerImpr.h"
#include "tests/support/AbridorArquivos.h"
#include "tests/support/RespostasImpressao.h"
#include "tests/support/ProgramaExterno.h"
#include "reports/UnFormRelCPagAberto.h"
#include "reports/UnFormImpr.h"
#include "crm/UnFrmAddVisita.h"
#include "sales/admin/UnFormExc.h"
#include "serviceorders/baskets/UnCestaTroca.h"
#include "serviceorders/baskets/UnFormCestaPropBusca.h"
#include "serviceorders/baskets/UnFormCestaPropBuscaPro.h"
#include "invoicing/serviceorders/UnFormPVServSefaz.h"
#include "logistics/loads/UnFormInfoPedidoCorte.h"
#include "sales/consultation/UnPVBusca.h"
#include "sales/counter/UnPVBalcao.h"
#include "sales/counter/UnPVBalcaoBusca.h"
#include "sales/counter/UnPVBalcaoBuscaPro.h"
#include "sales/counter/UnPVBalcaoBuscaProInsert.h"
#include "registers/clients/UnFormCli.h"
#include "registers/clients/UnFormExt.h"
#include "registers/companies/UnFormEmp.h"
#include "registers/small/UnFormApp.h"
#include "registers/small/UnFormCBO.h"
#include "registers/staff/UnFormFun.h"
#include "registers/staff/UnFormRCA.h"
#include "registers/staff/UnFormSup.h"
#include "registers/suppliers/UnFormForn.h"
#include "sales/admin/UnDMPlpg.h"
#include "sales/admin/UnFormPlpg.h"
#include "sales/approval/UnPVAprov.h"
#include "sales/finalisation/UnEf.h"
#include "sales/orders/UnFormInfoGrupoCliente.h"
#include "sales/orders/UnFormPVImgPro.h"
#include "sales/orders/UnPV.h"
#include "sales/registers/UnCadastrosVen.h"
#include "stock/release/UnAtuEntr.h"
#include "tests/scenario/dia/DadosDia.h"

#include <QApplication>
#include <array>
#include <iostream>
#include <QDesktopServices>
#include <QDir>
#include <QUrl>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTest>
#include <QTableWidget>
#include <QTabWidget>
#include <QGroupBox>
#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QVBoxLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QToolButton>
#include <QDateEdit>
#include <QKeyEvent>
#include <QIntValidator>
#include <QScrollBar>
#include <QMessageBox>
#include <QTreeWidget>

#include <optional>

namespace tavoren::test {
namespace {

using cenario::Clicar;
using cenario::Componente;
using cenario::Digitar;
using cenario::Marcar;
using cenario::TOperadorTextos;

class CaminhoPrincipalTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        ASSERT_TRUE(m_pasta.isValid());
        m_home = qgetenv("TAVOREN_HOME");
        qputenv("TAVOREN_HOME", QFile::encodeName(m_pasta.path()));
        InstalarJanelaPrincipal();
        EtapasInicio().EfetuarLogin = [] {
            Sessao().Empresa = 1;
            Sessao().Usuario = 2;
            Sessao().Login = QStringLiteral("tavoren");
            return true;
        };
        TOpcoesInicio o;
        o.argumentos = {QStringLiteral("tavoren")};
        o.pasta = m_pasta.path();
        o.localizarBanco = [this](const QString&) {
            DatabaseLocation l;
            l.params = params();
            return l;
        };
        o.senhaConsulta = [] { return QStringLiteral("consulta"); };
        o.progresso = [](const QString&) {};
        m_inicio.emplace(IniciarPrograma(o));
        ASSERT_EQ(m_inicio->estado, TResultadoInicio::Executar);
        janela = m_inicio->janelaPrincipal.data();
        janela->setAttribute(Qt::WA_QuitOnClose, false);
        janela->show();
        arvore = janela->findChild<QTreeWidget*>(QStringLiteral("TreeMenu"));
        ASSERT_NE(arvore, nullptr);
    }
    void TearDown() override
    {
        QList<QPointer<QWidget>> telas;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->property("ClasseTela").isValid())
                telas << w;
        for (const QPointer<QWidget>& w : telas)
            delete w.data();
        LimparTelasAbertas(ListaTelasAbertas());
        TFormPrincipal::DefinirTermino([] {});
        delete janela;
        TFormPrincipal::DefinirTermino({});
        m_inicio.reset();
        EtapasInicio() = {};
        dbkuo().Close();
        qputenv("TAVOREN_HOME", m_home);
        DatabaseTest::TearDown();
    }

    // The routine of a key as the tree shows it, chosen there (double click): the screen it opened, as its class.
    template <class T = QWidget> T* Rotina(const char* chave)
    {
        QSet<QWidget*> antes;
        for (QWidget* w : QApplication::topLevelWidgets())
            antes << w;
        Escolher(chave);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (!antes.contains(w) && w->isVisible() && w->property("ClasseTela").isValid()) {
                cenario::Mostrar(w);
                if (auto* t = dynamic_cast<T*>(w))
                    return t;
                throw std::runtime_error(std::string("a rotina ") + chave + " abriu " +
                                         w->property("ClasseTela").toString().toStdString());
            }
        throw std::runtime_error(std::string("a rotina ") + chave + " não abriu tela: " +
                                 operador.mensagens.join(QStringLiteral(" / ")).toStdString());
    }

    // The routine of a key chosen in the tree (double click), whatever it opens.
    void Escolher(const char* chave)
    {
        TQuery& menu = QMenu();
        int codigo = 0;
        for (menu.First(); !menu.Eof(); menu.Next())
            if (menu["menuform"].AsString() == QLatin1String(chave))
                codigo = menu["menucod"].AsInteger();
        if (codigo == 0)
            throw std::runtime_error(std::string("sem rotina no menu: ") + chave);
        QTreeWidgetItem* item = nullptr;
        for (int g = 0; g < arvore->topLevelItemCount() && !item; ++g)
            for (int r = 0; r < arvore->topLevelItem(g)->childCount(); ++r)
                if (arvore->topLevelItem(g)->child(r)->data(0, Qt::UserRole).toInt() == codigo)
                    item = arvore->topLevelItem(g)->child(r);
        if (!item)
            throw std::runtime_error(std::string("rotina fora da árvore: ") + chave);
        arvore->setCurrentItem(item);
        emit arvore->itemDoubleClicked(item, 0);
        QApplication::processEvents();
    }

    // Every routine of the tree chosen in turn (double click): `visitar` gets its key, its name for a message
    // ("formcli (Clientes): ") and the screens it opened (none when it only said something); they are closed
    // afterwards.
    void PercorrerRotinas(
        const std::function<void(const QString& chave, const QString& rotina, const QList<QPointer<QWidget>>& abertas)>&
            visitar)
    {
        for (int g = 0; g < arvore->topLevelItemCount(); ++g)
            for (int r = 0; r < arvore->topLevelItem(g)->childCount(); ++r) {
                QTreeWidgetItem* item = arvore->topLevelItem(g)->child(r);
                QString chave;
                TQuery& menu = QMenu();
                for (menu.First(); !menu.Eof(); menu.Next())
                    if (menu["menucod"].AsInteger() == item->data(0, Qt::UserRole).toInt())
                        chave = menu["menuform"].AsString();
                QSet<QWidget*> antes;
                for (QWidget* w : QApplication::topLevelWidgets())
                    antes << w;
                operador.mensagens.clear();
                arvore->setCurrentItem(item);
                emit arvore->itemDoubleClicked(item, 0);
                QApplication::processEvents();
                QList<QPointer<QWidget>> abertas;
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (!antes.contains(w) && w->isVisible() && w->property("ClasseTela").isValid())
                        abertas << w;
                visitar(chave, chave + QStringLiteral(" (") + item->text(0) + QStringLiteral("): "), abertas);
                for (const QPointer<QWidget>& w : abertas)
                    delete w.data();
                LimparTelasAbertas(ListaTelasAbertas());
                QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
    }

    // Every built screen: each the menu opens, each other screen the program registers and the dialogs the screens
    // open (DialogosDasTelas), each shown in turn; `verificar` gets it and its name for a message.
    void PercorrerTelas(const std::function<void(QWidget* tela, const QString& nome)>& verificar);

    // What the database holds after the screens wrote it.
    QString valor(const QString& sql) { return linhas(sql); }
    // The program's folder (TAVOREN_HOME).
    QString pasta() const { return m_pasta.path(); }

    TOperadorTextos operador;
    QWidget* janela = nullptr;
    QTreeWidget* arvore = nullptr;

private:
    QTemporaryDir m_pasta;
    QByteArray m_home;
    std::optional<TResultadoInicio> m_inicio;
};

// The addresses the program asked the desktop to open.
class TEnderecosAbertos : public QObject {
    Q_OBJECT
public:
    QList<QUrl> abertos;
public slots:
    void Abrir(const QUrl& url) { abertos << url; }
};

// How a window stands on a 1366x768 display with its frame: '' when it fits, else its size. A frame is counted at
// least as the usual one (borders of 4 px and a title bar of 31 px), whatever the platform draws (offscreen: none).
QString ForaDaTela(QWidget* janela)
{
    const QSize moldura = (janela->frameGeometry().size() - janela->size()).expandedTo(QSize(8, 35));
    const QSize tamanho = (janela->isMaximized() ? janela->minimumSizeHint()
                                                 : janela->size().expandedTo(janela->minimumSizeHint()))
                          + moldura;
    if (tamanho.width() <= 1366 && tamanho.height() <= 768)
        return {};
    return QStringLiteral("%1x%2 com a moldura, maior que 1366x768").arg(tamanho.width()).arg(tamanho.height());
}

// A dialog made over an object of its screen, which goes with it.
template <class T>
QWidget* Com(T* dono, QWidget* dialogo)
{
    QObject::connect(dialogo, &QObject::destroyed, [dono] { delete dono; });
    return dialogo;
}

// The dialogs the screens open (the pricing, goods entry and order screens' among them), each made as its screen
// makes it.
std::vector<std::pair<const char*, std::function<QWidget*()>>> DialogosDasTelas()
{
    return {
        {"TFormPrecoItem", [] { return new TFormPrecoItem; }},
        {"TFormPrecoItemDRE", [] { return new TFormPrecoItemDRE; }},
        {"TFormPrecoItemold", [] { return new TFormPrecoItemold; }},
        {"TFormPrecoItemLivro", [] { return new TFormPrecoItemLivro; }},
        {"TFormPrecoSimulacao", [] { return new TFormPrecoSimulacao; }},
        {"TFormPrecoCopiaLivro", [] { return new TFormPrecoCopiaLivro; }},
        {"TFormPro", [] { return static_cast<QWidget*>(TFormPro::Abrir()); }},
        {"TFormPVImgPro", [] { return new TFormPVImgPro; }},
        {"TFormInfoGrupoCliente", [] { return new TFormInfoGrupoCliente; }},
        {"TFormExt", [] { return new TFormExt; }},
        {"TFormPedCompraIncluiPCI",
         [] {
             auto* tela = new TFormPedCompra;
             auto* d = new TFormPedCompraIncluiPCI(*tela->DM);
             d->LimparCamposItem();
             return Com(tela, d);
         }},
        {"TFormPVBusca", [] { auto* tela = new TFormPV; return Com(tela, new TFormPVBusca(tela->QueryPV)); }},
        {"TFormPVBalcaoBusca",
         [] { auto* tela = new TFormPVBalcao; return Com(tela, new TFormPVBalcaoBusca(tela->QueryPV)); }},
        {"TFormBuscaNotasCar", [] { auto* tela = new TFormCarNf; return Com(tela, new TFormBuscaNotasCar(*tela)); }},
        {"TFormPVBuscaPro", [] { return new TFormPVBuscaPro({}); }},
        {"TFormPVBalcaoBuscaPro",
         [] { auto* tela = new TFormPVBalcao; return Com(tela, new TFormPVBalcaoBuscaPro(*tela, {})); }},
        {"TFormPVBalcaoBuscaProInsert",
         [] { auto* tela = new TFormPVBalcao; return Com(tela, new TFormPVBalcaoBuscaProInsert(*tela)); }},
        {"TFormCaixaBalcaoRecebTEF",
         [] { auto* tela = new TFormCaixaBalcaoTEF; return Com(tela, new TFormCaixaBalcaoRecebTEF(*tela, 0, 0)); }},
        {"TFormCaixaBalcaoRecebDetTEF", [] { return new TFormCaixaBalcaoRecebDetTEF; }},
        {"TFormCPagBusca", [] { auto* contas = new TQuery; return Com(contas, new TFormCPagBusca(*contas)); }},
        {"TFormCRecebBusca", [] { return new TFormCRecebBusca([](int, int) {}); }},
        {"TFormDivParc", [] { return new TFormDivParc; }},
        {"TFormExtOFX", [] { return new TFormExtOFX; }},
        {"TFormCarNovo", [] { return new TFormCarNovo; }},
        {"TFormInfoPedidoCorte", [] { return new TFormInfoPedidoCorte; }},
        {"TFormCTeIncluirNF", [] { return new TFormCTeIncluirNF(QString(), {}, 0); }},
        {"TFormPVServBusca", [] { return new TFormPVServBusca; }},
        {"TFormPVServIncluirNF", [] { return new TFormPVServIncluirNF(0, 0, {}); }},
        {"TFormLNF", [] { return new TFormLNF; }},
        {"TFrmManVisitasVisu", [] { auto* v = new TFrmManVisitasVisu; v->Abrir(0, QStringLiteral("G")); return v; }},
        {"TFrmAddVisita", [] { return new TFrmAddVisita; }},
        {"TFormGerImpr",
         [] { auto* g = new TFormGerImpr(QStringLiteral("POSICAO_ESTOQUE"), QString()); g->Abrir(); return g; }},
        {"TFormCestaPropBusca", [] { return new TFormCestaPropBusca; }},
        {"TFormCestaPropBuscaPro", [] { return new TFormCestaPropBuscaPro(TPrecoPropostaBusca{}); }},
        {"TFormPVServSefaz", [] { return new TFormPVServSefaz(0); }},
        {"TFormImpr", [] { return new TFormImpr; }},
    };
}

void CaminhoPrincipalTest::PercorrerTelas(const std::function<void(QWidget* tela, const QString& nome)>& verificar)
{
    QSet<QString> vistas;
    const auto ver = [&](QWidget* tela, const QString& nome) {
        vistas << tela->property("ClasseTela").toString();
        verificar(tela, nome);
    };
    PercorrerRotinas([&](const QString&, const QString& rotina, const QList<QPointer<QWidget>>& abertas) {
        for (const QPointer<QWidget>& tela : abertas)
            if (tela)
                ver(tela, rotina);
    });
    for (const QString& classe : ClassesTelaRegistradas())
        if (!vistas.contains(classe)) {
            QPointer<QWidget> tela = CriarTelaClasse(classe);
            tela->show();
            QApplication::processEvents();
            ver(tela, classe + QStringLiteral(": "));
            delete tela.data();
        }
    for (const auto& [classe, criar] : DialogosDasTelas()) {
        if (vistas.contains(QString::fromLatin1(classe)))
            continue;
        QPointer<QWidget> d = criar();
        d->show();
        QApplication::processEvents();
        ver(d, QString::fromLatin1(classe) + QStringLiteral(": "));
        delete d.data();
    }
    LimparTelasAbertas(ListaTelasAbertas());
    EXPECT_GT(vistas.size(), 90);
}

// A message as the clerk reads it, in its box, photographed.
void FotografarMensagem(const QString& texto, const char* arquivo)
{
    TFormMens caixa;
    caixa.PrepararMensagem(texto, tmInformacao);
    caixa.show();
    QApplication::processEvents();
    FotografarTela(&caixa, {.Textos = {{"Memo1", caixa.Memo1->toPlainText()}}, .Arquivo = arquivo});
}

// Components typed in order, each with its text.
void Preencher(QWidget* tela, std::initializer_list<std::pair<const char*, QString>> campos)
{
    for (const auto& [nome, texto] : campos)
        Digitar(tela, nome, texto);
}

// The walk's purchase operation typed on its register under `codigo`: for resale, on the purchase account and the
// general cost centre, numbered by the NF-e's layout.
void DigitarOperacaoCompra(QWidget* f, const QString& codigo)
{
    Preencher(f, {
        {"DBEditCod", codigo},
        {"DBEditDes", QStringLiteral("COMPRA PARA REVENDA")},
        {"DBEditTipo", QStringLiteral("CO")},
        {"DBEditEsp", QStringLiteral("NF")},
        {"DBEditConta", QStringLiteral("24")},
        {"DBEditCentroCusto", QStringLiteral("10")},
        {"EditLayout", QStringLiteral("55")},
    });
    Componente<TDBRadioGroup>(f, "DBRGStatus")->Escolher(2);
}

// The walk's purchase order typed on a new record: supplier, operation and plan (`cabecalho`, in that order) and the
// bank slip the installation offers to purchases, each code left by Tab as the clerk leaves it, then `produto` chosen
// on the search page and bought in its dialog (10 at 15,00). Whether the order holds that one item.
bool DigitarPedidoCompra(TOperadorTextos& operador, TFormPedCompra* f, const std::array<QString, 3>& cabecalho, int produto)
{
    const std::pair<const char*, QString> campos[] = {
        {"DBEditFor", cabecalho[0]}, {"DBEditOpnfCod", cabecalho[1]}, {"DBEditPlpg", cabecalho[2]},
        {"DBEditTcCod", QStringLiteral("13")}};
    for (const auto& [nome, texto] : campos) {
        Digitar(f, nome, texto);
        QTest::keyClick(Componente(f, nome), Qt::Key_Tab);
    }
    f->PageControl1->setCurrentIndex(TFormPedCompra::AbaBusca);
    Clicar(f, "bbSelPro");
    if (!f->QProd.Locate(QStringLiteral("est_pro_cod"), produto))
        return false;
    operador.janelas.insert(QStringLiteral("FormPedCompraIncluiPCI"), [](QWidget& w) {
        auto& d = static_cast<TFormPedCompraIncluiPCI&>(w);
        cenario::Mostrar(&d); // the dialog in front, as the clerk types there
        Digitar(&d, "EditQtde", QStringLiteral("10"));
        Digitar(&d, "EditQtdeUnit", QStringLiteral("1"));
        Digitar(&d, "EditVlCompra", QStringLiteral("15,00"));
        QTest::keyClick(Componente(&d, "EditVlCompra"), Qt::Key_Tab);
        d.bbIncluirItem->click();
        return d.result();
    });
    f->DBGrid_ListaProdutosDblClick();
    operador.janelas.remove(QStringLiteral("FormPedCompraIncluiPCI"));
    return f->DM->QueryPCI.RecordCount() == 1;
}

// Whether a save was told to the clerk: a message, or the screen's status line saying it was saved.
bool DisseGravado(QWidget* tela, const QStringList& mensagens)
{
    if (!mensagens.isEmpty())
        return true;
    for (QStatusBar* b : tela->findChildren<QStatusBar*>())
        for (QLabel* l : b->findChildren<QLabel*>())
            if (l->text().contains(QLatin1String("gravad"), Qt::CaseInsensitive))
                return true;
    return false;
}

// "Gravar" clicked: the record saved and the clerk told so, or the test stops with the screen's messages.
#define GRAVAR(tela, registro, oque)                                                                                    \
    do {                                                                                                               \
        operador.mensagens.clear();                                                                                    \
        Clicar(tela, "tbGravar");                                                                                      \
        ASSERT_FALSE((registro).IsEditing()) << (oque) << ": " << operador.mensagens.join(" / ").toStdString();       \
        EXPECT_TRUE(DisseGravado(tela, operador.mensagens)) << (oque) << ": gravado sem dizer nada";                  \
        EXPECT_EQ(TextosMostradosSemInicio(tela) + CoresDeFocoForaDoFoco(tela), QStringList())                        \
            << (oque) << ": depois de gravar";                                                                         \
    } while (false)

using cenario::SaoPaulo;

TEST_F(CaminhoPrincipalTest, FromTheCompanyToTheClosedCashDesk)
{
    // The installation's company becomes the distributor: found by the register's search, altered, saved.
    {
        auto* f = Rotina<TFormEmp>("formemp");
        cenario::EscolherRegistro(operador, QStringLiteral("empparcod"), 1);
        Clicar(f, "tbBuscar");
        ASSERT_EQ(f->Codigo(), 1);
        Clicar(f, "tbAlterar");
        Preencher(f, {
            {"DBEditParCNPJCPF", QStringLiteral("11222333000181")},
            {"DBEditParIE", QStringLiteral("110042490114")},
            {"DBEditParDes", QStringLiteral("ORVANE DISTRIBUIDORA LTDA")},
            {"DBEditParRua", QStringLiteral("RUA DAS FLORES, 100")},
            {"DBEditParBai", QStringLiteral("CENTRO")},
            {"DBEditParMunCod", QString::number(SaoPaulo)},
            {"DBEditParCEP", QStringLiteral("01001-000")},
            {"DBEditParFan", QStringLiteral("ORVANE")},
        });
        GRAVAR(f, f->QueryPar, "empresa");
        // The main window names the company by its new name at once.
        EXPECT_EQ(janela->findChild<QLabel*>(QStringLiteral("LabelEmp"))->text(), u"Empresa: ORVANE");
        f->close();
    }
    // The configuration screen shows the installation's defaults: a sale without stock is not locked.
    {
        auto* f = Rotina<TFormConf>("formconf");
        EXPECT_FALSE(Componente<QAbstractButton>(f, "conftravaprodutosemestoque")->isChecked());
        f->close();
    }

    // The installation's price book, the company's default, took the company's state with its address; it is given
    // a name of its own. Then the square, route and locality a client lives in.
    EXPECT_EQ(linhas("select lpcod, lpuf from lp"), QStringLiteral("10,SP"));
    int livro = 0;
    {
        auto* f = Rotina<TFormLP>("formlp");
        cenario::EscolherRegistro(operador, QStringLiteral("lpcod"), 10);
        Clicar(f, "tbBuscar");
        ASSERT_EQ(f->QueryLP[u"lpcod"].AsInteger(), 10);
        Clicar(f, "tbAlterar");
        Preencher(f, {
            {"DBEdit1", QStringLiteral("LIVRO SP")},
        });
        GRAVAR(f, f->QueryLP, "livro de preços");
        livro = f->QueryLP[u"lpcod"].AsInteger();
        f->close();
    }
    EXPECT_EQ(linhas("select lpcod, lpdes, lpuf, lpempparcod from lp"), QStringLiteral("10,LIVRO SP,SP,1"));
    const auto cadastroVen = [this](const char* chave, const QString& descricao) {
        auto* f = Rotina<TFormCadastroVen>(chave);
        Clicar(f, "tbNovo");
        Digitar(f, "DBEdit1", descricao);
        operador.mensagens.clear();
        Clicar(f, "tbGravar");
        EXPECT_FALSE(f->Query().IsEditing()) << chave << ": " << operador.mensagens.join(" / ").toStdString();
        const int codigo = f->Query().Fields(0).AsInteger();
        f->close();
        return codigo;
    };
    const int praca = cadastroVen("formpraca", QStringLiteral("CAPITAL"));
    const int rota = cadastroVen("formrota", QStringLiteral("ROTA CENTRO"));
    const int ramo = cadastroVen("formra", QStringLiteral("MERCADO"));
    int localidade = 0;
    {
        auto* f = Rotina<TFormBaseCadastro>("formloc");
        Clicar(f, "tbNovo");
        Preencher(f, {
            {"DBEdit2", QStringLiteral("SAO PAULO CENTRO")},
            {"DBEditPrac", QString::number(praca)},
            {"DBEditMun", QString::number(SaoPaulo)},
            {"DBEditRota", QString::number(rota)},
            {"DBEditLP", QString::number(livro)},
        });
        GRAVAR(f, f->QueryCadastro, "localidade");
        localidade = f->QueryCadastro[u"loccod"].AsInteger();
        f->close();
    }
    ASSERT_GT(localidade, 0);

    // The representative who sells to the client, under his supervisor.
    int vendedor = 0;
    {
        auto* s = Rotina<TFormSup>("formsup");
        Clicar(s, "tbNovo");
        Preencher(s, {
            {"DBEditParCNPJCPF", cenario::ComDigitos(QStringLiteral("529982247"))},
            {"DBEditParDes", QStringLiteral("DIANA SUPERVISORA")},
            {"DBEditParFan", QStringLiteral("DIANA")},
            {"DBEditParMunCod", QString::number(SaoPaulo)},
            {"DBEditParRG", QStringLiteral("4410003")},
        });
        GRAVAR(s, s->QueryPar, "supervisora");
        const int supervisora = s->Codigo();
        s->close();
        auto* f = Rotina<TFormRCA>("formrca");
        Clicar(f, "tbNovo");
        Preencher(f, {
            {"DBEditParCNPJCPF", cenario::ComDigitos(QStringLiteral("391438734"))},
            {"DBEditParDes", QStringLiteral("CARLOS REPRESENTANTE")},
            {"DBEditParFan", QStringLiteral("CARLOS")},
            {"DBEditMunCod", QString::number(SaoPaulo)},
            {"DBEditParRG", QStringLiteral("4410010")},
            {"DBEditSupCod", QString::number(supervisora)},
            {"DBEditCRCod", QStringLiteral("10")},
            {"DBEditEmpCod", QStringLiteral("1")},
            {"DBEditParDes", QStringLiteral("CARLOS REPRESENTANTE")},
        });
        GRAVAR(f, f->QueryPar, "representante");
        vendedor = f->Codigo();
        f->close();
    }

    // The payment plan at sight is the installation's own (10 "A VISTA", priced in the book's first column): the
    // client register, the purchase order and the order offer it, and nobody registers a second one.
    const int plano = 10;

    // A client's commercial data on the client register: an ICMS taxpayer of the activity branch, its addresses
    // repeated, in the locality, sold to by the representative on the plan at sight and the sale operation, with its
    // credit and the bank slip as its collection type.
    const auto dadosComerciais = [&](TFormCli* f, const QString& ie, const QString& limite, const char* retrato = nullptr) {
        Componente<TDBComboBox>(f, "DBComboContrICMS")->Escolher(0);
        Digitar(f, "DBEditRA", QString::number(ramo));
        cenario::Escolher(f, "ComboRepetir", 3);
        Preencher(f, {
            {"DBEditContCob", QStringLiteral("COMPRAS")},
            {"DBEditIEEnt", ie},
            {"DBEditLocCod", QString::number(localidade)},
            {"DBEditRcaCod", QString::number(vendedor)},
            {"DBEditLimite", limite},
            {"DBEditPrazo", QStringLiteral("30")},
            {"DBEditPlPgCod", QString::number(plano)},
            {"DBEditOpnfCod", QStringLiteral("10")},
            {"EditDadosTcCod", QStringLiteral("11")},
            {"EditDadosTcSeq", QStringLiteral("1")},
        });
        EXPECT_EQ(Componente<QLineEdit>(f, "EditPlPgDes")->text(), u"A VISTA") << "the installation's plan offered";
        // The collection type's last field says, while the clerk is in it, that Enter writes the type into the list
        // (the first client's register, active; the picture's checks touch no field of the panel, which is cleared
        // when the focus leaves it).
        if (retrato) {
            Componente(f, "EditDadosTcSeq")->setFocus();
            RolarAteVer(Componente(f, "EditDadosTcSeq"));
            QApplication::processEvents();
            EXPECT_EQ(f->StatusBar1->currentMessage(), u"Tecle Enter em \"Sequência\" para incluir a linha na lista "
                                                       u"(sobre a de mesmo código, se houver).");
            FotografarTela(f, {.Textos = {{"Label_EditDadosTcSeq", "Sequência"}, {"EditPlPgDes", "A VISTA"}},
                               .Arquivo = retrato});
        }
        cenario::Tecla(f, "EditDadosTcSeq", Qt::Key_Return);
    };
    // The client: a market in São Paulo, in the locality, sold to by the representative, on the plan at sight, the
    // sale operation and the portfolio, priced in the company's book; released by the credit department.
    int cliente = 0;
    {
        auto* f = Rotina<TFormCli>("formcli");
        Clicar(f, "tbNovo");
        Preencher(f, {
            {"DBEditParCNPJCPF", cenario::ComDigitos(QStringLiteral("420022000001"))},
            {"DBEdit5", QStringLiteral("244123457116")},
            {"DBEditParDes", QStringLiteral("MERCADO BOM PRECO LTDA")},
            {"DBEditParFan", QStringLiteral("MERCADO BOM PRECO")},
            {"DBEditParRua", QStringLiteral("RUA DO COMERCIO, 10")},
            {"DBEditParBai", QStringLiteral("CENTRO")},
            {"DBEdit13", QStringLiteral("01002-000")},
            {"DBEditParMunCod", QString::number(SaoPaulo)},
            {"DBEditPaisCod", QStringLiteral("1058")},
            {"DBEditParDDDFone", QStringLiteral("11")},
            {"DBEditParFone", QStringLiteral("32221000")},
        });
        dadosComerciais(f, QStringLiteral("244123457116"), QStringLiteral("10000,00"), "cliente-tipos-cobranca-enter.png");
        cenario::DigitarCelula(f, "DBGridLP", 0, "lpcod", QString::number(livro));
        GRAVAR(f, f->QueryCli, "cliente");
        cliente = f->CodigoCliente();
        Clicar(f, "tbAlterar");
        Marcar(f, "DBCheckBloq", false);
        cenario::Anotar(f, "MemoBloqObs", QStringLiteral("LIBERADO PELO CREDITO"));
        GRAVAR(f, f->QueryCli, "liberação do cliente");
        f->close();
    }
    ASSERT_GT(cliente, 0);

    // The product: its brand, department and supplier first; then the product with its unit for sale, the supplier
    // and its taxes (NCM, PIS/COFINS) on the retail register.
    const auto cadastro = [this](const char* chave, std::initializer_list<std::pair<const char*, QString>> campos) {
        auto* f = Rotina<TFormBaseCadastro>(chave);
        Clicar(f, "tbNovo");
        for (const auto& [nome, texto] : campos)
            Digitar(f, nome, texto);
        operador.mensagens.clear();
        Clicar(f, "tbGravar");
        EXPECT_FALSE(f->QueryCadastro.IsEditing()) << chave << ": " << operador.mensagens.join(" / ").toStdString();
        const QString codigo = f->QueryCadastro[f->Modelo()->Configuracao().CampoChave].AsString().trimmed();
        f->close();
        return codigo;
    };
    const QString marca = cadastro("formmarca", {{"DBEdit1", QStringLiteral("ORVANE")}});
    const QString departamento = cadastro("formdepp", {{"DBEdit3", QStringLiteral("MERCEARIA")}});
    cadastro("formtipoforn", {{"DBEdit1", QStringLiteral("IN")}, {"DBEdit2", QStringLiteral("INDUSTRIA")}});
    QString aplicacao;
    {
        auto* f = Rotina<TFormApp>("formapp");
        Clicar(f, "tbNovo");
        Digitar(f, "DBEdit3", QStringLiteral("ALIMENTOS"));
        GRAVAR(f, f->QueryCadastro, "aplicação");
        aplicacao = f->QueryCadastro[u"appcod"].AsString();
        f->close();
    }
    int fornecedor = 0;
    {
        auto* f = Rotina<TFormForn>("formforn");
        Clicar(f, "tbNovo");
        Preencher(f, {
            {"DBEditParCNPJCPF", cenario::ComDigitos(QStringLiteral("533114220001"))},
            {"DBEdit2", QStringLiteral("533114222005")},
            {"DBEditParDes", QStringLiteral("ORVANE ALIMENTOS INDUSTRIA LTDA")},
            {"DBEditParFan", QStringLiteral("ORVANE ALIMENTOS")},
            {"DBEditParRua", QStringLiteral("AVENIDA INDUSTRIAL, 500")},
            {"DBEditParBai", QStringLiteral("DISTRITO")},
            {"DBEdit13", QStringLiteral("02000000")},
            {"DBEditMunCod", QString::number(SaoPaulo)},
            {"DBEditPaisCod", QStringLiteral("1058")},
            {"DBEditParDDDFone", QStringLiteral("11")},
            {"DBEditParFone", QStringLiteral("33334444")},
            {"DBEdit12", QStringLiteral("IN")},
            {"DBEdit4", QStringLiteral("7")},
            {"DBEdit3", QStringLiteral("30")},
            {"DBEditParDes", QStringLiteral("ORVANE ALIMENTOS INDUSTRIA LTDA")},
        });
        GRAVAR(f, f->QueryPar, "fornecedor");
        fornecedor = f->Codigo();
        f->close();
    }
    // The NCM the product will carry, new on this installation, registered on its screen.
    {
        auto* f = Rotina<TFormNCM>("formncm");
        Clicar(f, "tbNovo");
        Preencher(f, {{"DBEdit2", QStringLiteral("10063021")}, {"DBEdit1", QStringLiteral("arroz semibeneficiado")},
                      {"DBEdit2", QStringLiteral("10063021")}});
        GRAVAR(f, f->QueryCadastro, "NCM");
        f->close();
    }
    int produto = 0;
    {
        auto* f = Rotina<TFormProduto>("formproduto");
        Clicar(f, "tbNovo");
        Preencher(f, {
            {"DBEditProdes", QStringLiteral("ARROZ TIPO 1 5KG")},
            {"DBEditProref", QStringLiteral("ARZ-5")},
            {"DBEditMarca", marca},
            {"DBEditAppCod", aplicacao},
            {"DBEditCECod", QStringLiteral("10")},
            {"DBEditDepp", departamento},
            {"DBEditUVEDes", QStringLiteral("UNIDADE")},
            {"DBEditUVEUN", QStringLiteral("UN")},
            {"DBEditUVEMult", QStringLiteral("1")},
            {"DBEditUVEPesoLiq", QStringLiteral("5")},
            {"DBEditUVEPesoBruto", QStringLiteral("5,1")},
            {"DBEditUVEVolume", QStringLiteral("1")},
            {"DBEditFPEForCod", QString::number(fornecedor)},
            {"DBEditFPECodProForn", QStringLiteral("OA-1")},
            {"DBEditFPEMult", QStringLiteral("1")},
            {"DBEditFPEQtMaster", QStringLiteral("10")},
            {"DBEditNCM", QStringLiteral("10063021")},
            {"DBEditPisCofins_cst", QStringLiteral("01")},
            {"DBEditProdes", QStringLiteral("ARROZ TIPO 1 5KG")},
        });
        GRAVAR(f, f->DM->QPro, "produto");
        produto = f->DM->CodigoProduto();
        f->close();
    }
    ASSERT_GT(produto, 0);

    // The new NCM given its group on the taxation by NCM: its one combination (the company's regime, from SP to its
    // book's SP) without a rule, the in-state group typed into it and saved.
    {
        auto* f = Rotina<TFormTrib>("formtrib");
        Clicar(f, "tbSelecionar");
        ASSERT_TRUE(f->QueryProdutos.Locate(QStringLiteral("ncmnum"), QStringLiteral("10063021")));
        ASSERT_EQ(f->QueryRegras.RecordCount(), 1);
        Clicar(f, "tbAlterar");
        cenario::DigitarCelula(f, "DBGridRegras", 0, "gtcod", QStringLiteral("30"));
        operador.mensagens.clear();
        Clicar(f, "tbGravar");
        ASSERT_TRUE(operador.mensagens.contains(QStringLiteral("Tributação por Produto atualizada com sucesso!")))
            << operador.mensagens.join(" / ").toStdString();
        f->close();
    }
    EXPECT_EQ(valor(QStringLiteral("select tribregtribcod, tribuforig, tribufdest, tribgtcod from trib "
                                   "where tribncm = '10063021'")),
              "1,SP,SP,30");
    EXPECT_EQ(valor(QStringLiteral("select f_grupo_regra_tributacao(1, %1, 'SP')").arg(produto)), "30");

    // Its price in the book on the pricing screen: the price in force, offered in the book.
    {
        auto* f = Rotina<TFormPreco>("formpreco");
        Digitar(f, "EditLPCod", QString::number(livro));
        Componente(f, "EditProCod")->setFocus();
        Clicar(f, "bbSel");
        EXPECT_EQ(DinheiroForaDaForma(f).join(QStringLiteral(" / ")), QString()); // its prices as "1.234,50"
        Clicar(f, "tbAlterar");
        ASSERT_EQ(f->QueryPro.RecordCount(), 1);
        cenario::Coluna(f->DBGrid2, "precovlvendaatual");
        operador.textos << QStringLiteral("25,90");
        cenario::Tecla(f, "DBGrid2", Qt::Key_F9);
        cenario::Tecla(f, "DBGrid2", Qt::Key_F3);
        operador.mensagens.clear();
        Clicar(f, "tbGravar");
        ASSERT_TRUE(f->Consultando()) << operador.mensagens.join(" / ").toStdString();
        EXPECT_EQ(DinheiroForaDaForma(f).join(QStringLiteral(" / ")), QString()); // the saved price as "25,90"
        f->close();
    }
    EXPECT_EQ(valor(QStringLiteral("select precovlvendaatual, precodisp from preco where precoprocod = %1").arg(produto)),
              "25.9000,S");

    // The purchase operation, registered on its screen: an entry of goods for resale from the supplier's own NF-e,
    // booked as a payable on the installation's purchase account, moving the stock at its cost.
    {
        auto* f = Rotina<TFormOpNF>("formopnf");
        Clicar(f, "tbNovo");
        DigitarOperacaoCompra(f, QStringLiteral("20"));
        Marcar(f, "DBCheckCpr", true);
        Marcar(f, "DBCheckCv", true);
        GRAVAR(f, f->QueryCadastro, "operação de compra");
        Componente(f, "DBEditCod"); // its first page
        FotografarTela(f, {.Abas = "PageControl1", .Aba = 0, .Textos = {{"DBEditCentroCusto", "10"}, {"DBEditCod", "20"}, {"Label_DBEditCentroCusto", "Centro de Custo"}}, .Arquivo = "instalacao-operacao.png"});
        f->close();
    }
    EXPECT_EQ(valor(QStringLiteral("select opnfnat, opnftopnfcod, opnfsta, eollaycod from opnf join eol on eolopnfcod = "
                                   "opnfcod and eolempparcod = 1 where opnfcod = 20")),
              "E,CO,GC,55");

    // The purchase order: the supplier's product bought on the purchase operation, on the plan at sight, paid by the
    // bank slip the installation offers to purchases; each code left by Tab as the clerk leaves it. Saved, the
    // product's stock on order shows it.
    {
        auto* f = Rotina<TFormPedCompra>("formpedcompra");
        Clicar(f, "tbNovo");
        ASSERT_TRUE(DigitarPedidoCompra(operador, f,
                                        {QString::number(fornecedor), QStringLiteral("20"), QString::number(plano)}, produto))
            << operador.mensagens.join(" / ").toStdString();
        ASSERT_EQ(Componente<QLineEdit>(f, "EditTCDes")->text(), QStringLiteral("BOLETO"))
            << operador.mensagens.join(" / ").toStdString();
        EXPECT_EQ(Componente<QLineEdit>(f, "EditPPDes")->text(), u"A VISTA") << "the installation's plan offered";
        operador.recusar << QStringLiteral("O campo \"Representante\" não foi preenchido.");
        GRAVAR(f, f->DM->QueryPC, "pedido de compra");
        operador.recusar.clear();
        EXPECT_EQ(DinheiroForaDaForma(f).join(QStringLiteral(" / ")), QString()); // its money as "1.234,50"
        f->PageControl1->setCurrentIndex(TFormPedCompra::AbaInseridos); // its item, as money
        FotografarTela(f, {.Abas = "PageControl1", .Aba = 2, .Textos = {{"DBGridPCI[0,0]", "1"}, {"DBEditPeso", "51,00"}, {"DBEditVlTotal", "150,00"}, {"PanelTitulo", "MANUTENÇÃO DE PEDIDOS DE COMPRA [v25.03.10.01]"}}, .Arquivo = "instalacao-pedido-compra.png"});
        // A second order begun and left with "Não" to saving it: the window closes and nothing is kept.
        QPointer<TFormPedCompra> tela = f;
        Clicar(f, "tbNovo");
        Digitar(f, "DBEditFor", QString::number(fornecedor));
        QTest::keyClick(Componente(f, "DBEditFor"), Qt::Key_Tab);
        operador.recusar << QStringLiteral("Deseja salvar alterações antes de sair?");
        operador.mensagens.clear();
        f->close(); // the window's frame: "Sair" waits while an order is typed
        operador.recusar.clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(tela.isNull() || !tela->isVisible()) << operador.mensagens.join(" / ").toStdString();
    }
    EXPECT_EQ(valor(QStringLiteral("select pcforparcod, pcopnfcod, pctccod, pcvltotal from pc")),
              QStringLiteral("%1,20,13,150.00").arg(fornecedor));
    EXPECT_EQ(valor(QStringLiteral("select pciqtde, pcivlun, pcivl from pci")), "10.0000,15.0000,15.0000");
    EXPECT_EQ(valor(QStringLiteral("select estqtdecompra from est where estprocod = %1 and estempparcod = 1").arg(produto)),
              "10.0000");

    // The supplier's invoice typed on the goods entry screen: 10 units at 15,00 with ICMS at 18 %, paid by a bank
    // slip in 30 days; saved, its goods are in stock.
    {
        const QString cnpj = valor(QStringLiteral("select parcnpjcpf from par where parcod = %1").arg(fornecedor));
        const QString base = QStringLiteral("35") + QDate::currentDate().toString(QStringLiteral("yyMM")) + cnpj +
                             QStringLiteral("55001000001501112345678");
        const QString chave = base + CalcularDigitoModulo11(base);
        auto* f = Rotina<TFormNF>("formnf");
        Clicar(f, "tbNovo");
        Digitar(f, "DBEditOPNFCod", QStringLiteral("20"));
        Digitar(f, "EditCNPJ", cnpj);
        // Leaving the document finds the supplier (the clerk waits for its name before typing on).
        Componente(f, "DBEditNFNum")->setFocus();
        QApplication::processEvents();
        ASSERT_EQ(f->QueryNF[u"nfparcod"].AsInteger(), fornecedor) << operador.mensagens.join(" / ").toStdString();
        Preencher(f, {
            {"DBEditNFNum", QStringLiteral("1501")},
            {"DBEditNFSerie", QStringLiteral("1")},
            {"DBEdit2", QStringLiteral("150,00")},
            {"DBEdit5", QStringLiteral("150,00")},
            {"DBEdit10", QStringLiteral("150,00")},
            {"DBEdit11", QStringLiteral("27,00")},
        });
        Componente<TDBRadioGroup>(f, "DBRadioGroupTf")->Escolher(0);
        Preencher(f, {
            {"Edit10", QString::number(produto)},
            {"EditQtde", QStringLiteral("10")},
            {"EditValor", QStringLiteral("150,00")},
            {"EditCST", QStringLiteral("000")},
            {"EditCFOP", QStringLiteral("1102")},
            {"EditBCICMS", QStringLiteral("150,00")},
            {"EditAliqICMS", QStringLiteral("18")},
        });
        // The item's last field says, while the clerk is in it, that Enter writes the item into the list.
        Componente(f, "EditDespNRat")->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(f->StatusBar1->currentMessage(), u"Tecle Enter em \"Desp. N Rateadas\" para incluir o item na lista "
                                                   u"(sobre a de mesmo código, se houver).");
        FotografarTela(f, {.Textos = {{"Label_EditDespNRat", "Desp. N Rateadas"},
                                      {"LabelTotalDespNaoRateadas", "Despesas Não Rateadas"}},
                           .Arquivo = "entrada-enter-item.png"});
        EXPECT_EQ(Componente<QLineEdit>(f, "EditQtde")->text(), u"10") << "the item's panel kept while photographed";
        cenario::Tecla(f, "EditDespNRat", Qt::Key_Return);
        ASSERT_EQ(f->QueryNFI.RecordCount(), 1) << operador.mensagens.join(" / ").toStdString();
        Preencher(f, {
            {"EditCprpgCod", QStringLiteral("1")},
            {"EditTCCod", QStringLiteral("13")},
            {"EditCprpgValor", QStringLiteral("150,00")},
            {"MkVenc", QDate::currentDate().addDays(30).toString(QStringLiteral("dd/MM/yyyy"))},
        });
        cenario::Tecla(f, "MkVenc", Qt::Key_Return);
        // Saved without the supplier's key, from the installments' page: the refusal says where the key goes and the
        // screen goes there, the key's field focused for the clerk to type it.
        operador.mensagens.clear();
        Clicar(f, "tbGravar");
        ASSERT_EQ(operador.mensagens, QStringList{QStringLiteral("Informe a chave da nota fiscal. A chave fica na aba "
                                                                 "\"Import.XML\", campo \"Chave\" (ou vem do XML da "
                                                                 "nota, por \"Capturar XML\").")});
        EXPECT_EQ(f->PageControl1->tabText(f->PageControl1->currentIndex()), u"Import.XML");
        EXPECT_TRUE(Componente(f, "DBEdit28")->hasFocus());
        // (The picture's checks leave the key's field, which holds the focus, alone.)
        FotografarTela(f, {.Textos = {{"Label_DBEdit28", "Chave"}, {"bbCapturarXML", "Capturar XML"}},
                           .Arquivo = "entrada-chave-xml.png"});
        EXPECT_TRUE(Componente(f, "DBEdit28")->hasFocus());
        FotografarMensagem(operador.mensagens.first(), "entrada-chave-mensagem.png");
        cenario::Mostrar(f); // the screen in front again, as the box closed
        Digitar(f, "DBEdit28", chave); // typed, and "Gravar" clicked with the focus still there
        operador.mensagens.clear();
        Clicar(f, "tbGravar");
        ASSERT_TRUE(operador.mensagens.contains(QStringLiteral("Nota fiscal gravada com sucesso!")))
            << operador.mensagens.join(" / ").toStdString();
        Componente(f, "Edit10"); // the items' page
        EXPECT_EQ(DinheiroForaDaForma(f).join(QStringLiteral(" / ")), QString()); // its money as "1.234,50"
        FotografarTela(f, {.Abas = "PageControl1", .Aba = 2, .Textos = {{"DBGrid2[0,0]", "1"}, {"LabelTotalDespNaoRateadas", "Despesas Não Rateadas"}}, .Arquivo = "instalacao-entrada.png"});
        f->close();
    }
    EXPECT_EQ(valor(QStringLiteral("select nfsta, nfvl from nf where nfopnfcod = 20 and nfnum = 1501")), "SA,150.0000");
    EXPECT_EQ(valor(QStringLiteral("select estqtde from est where estprocod = %1 and estempparcod = 1").arg(produto)),
              "10.0000");
    EXPECT_EQ(valor(QStringLiteral("select cprvt from cpr join nf on nfcod = cprnfcod where nfnum = 1501")), "150.0000");
    // The installation posts an entry at its save (the separate release is a company setting, off): the entry update
    // screen has nothing of the supplier waiting and shows the entry among the updated ones.
    {
        auto* f = Rotina<TFormAtuEntr>("formatuentr");
        Digitar(f, "EditForCod", QString::number(fornecedor));
        Marcar(f, "cbQualquerdata", true);
        Clicar(f, "tbSelecionar");
        EXPECT_TRUE(!f->QueryFornNF.Active() || f->QueryFornNF.IsEmpty());
        Clicar(f, "rgSituacao_1");
        Clicar(f, "tbSelecionar");
        ASSERT_TRUE(f->QueryFornNF.Active());
        EXPECT_EQ(f->QueryFornNF.RecordCount(), 1);
        f->close();
    }

    // The order, typed by telemarketing for the client: 4 of the 10 units in stock, waiting for approval. Once stored,
    // the screen shows its number.
    int pedido = 0;
    {
        auto* f = Rotina<TFormPV>("formpvtl");
        Clicar(f, "tbNovo");
        Digitar(f, "DBEditCliCod", QString::number(cliente));
        Componente(f, "DBEditPedCli")->setFocus();
        // The header shows what the client brings: its document, credit, fantasy name, the installation's plan at
        // sight with its term.
        const std::pair<const char*, const char*> cabecalho[] = {
            {"EditCliCNPJ", "42.002.200/0001-"}, {"EditLimite", "10.000,00"}, {"EditCliFan", "MERCADO BOM PRECO"},
            {"EditPlpgDes", "A VISTA"},          {"EditPzMedio", "0"},        {"EditLocalidade", "SAO PAULO CENTRO"}};
        for (const auto& [nome, texto] : cabecalho)
            EXPECT_TRUE(Componente<QLineEdit>(f, nome)->text().startsWith(QString::fromUtf8(texto)))
                << nome << ": " << Componente<QLineEdit>(f, nome)->text().toStdString();
        EXPECT_EQ(Componente<QLineEdit>(f, "EditLimiteDisp")->text(), u"10.000,00");
        FotografarTela(f, {.Abas = "PageControl1", .Aba = 0,
                           .Textos = {{"EditLimite", "10.000,00"}, {"EditCliFan", "MERCADO BOM PRECO"},
                                      {"EditPlpgDes", "A VISTA"}, {"EditPzMedio", "0"}},
                           .Arquivo = "pedido-cabecalho-cliente.png"});
        f->RGSituacao->Escolher(0);
        f->PageControl1->setCurrentIndex(1);
        while (f->ModoBuscaProduto() != QLatin1String("Pro."))
            Clicar(f, "bbseta");
        Digitar(f, "EditProCod", QString::number(produto));
        cenario::Tecla(f, "EditProCod", Qt::Key_Tab);
        Digitar(f, "EditQtde", QStringLiteral("4"));
        operador.mensagens.clear();
        Clicar(f, "bbIncluir");
        ASSERT_EQ(f->QueryPVI.RecordCount(), 1) << operador.mensagens.join(" / ").toStdString();
        GRAVAR(f, f->QueryPV, "pedido");
        EXPECT_EQ(DinheiroForaDaForma(f).join(QStringLiteral(" / ")), QString()); // its money as "1.234,50"
        FotografarTela(f, {.Abas = "PageControl1", .Aba = 1, .Textos = {{"DBGridItens[0,0]", "1"}, {"DBEditFrete", "0,00"}, {"DBEditSeguro", "0,00"}, {"Label_DBEditDataPedido", "Data do Pedido"}}, .Arquivo = "instalacao-pedido.png"});
        pedido = f->CodigoPedido();
        ASSERT_GT(pedido, 0);
        EXPECT_EQ(Componente<QLabel>(f, "PanelCodigo")->text(), QStringLiteral(" Código => %1").arg(pedido, 8, 10, QLatin1Char('0')));
        // The stored order's money in the form its fields declare.
        for (const char* nome : {"DBEditVlDesc", "DBEditSeguro", "DBEditFrete"})
            EXPECT_EQ(Componente<QLineEdit>(f, nome)->text(), QStringLiteral("0,00")) << nome;
        f->close();
    }
    EXPECT_EQ(valor(QStringLiteral("select pvsta, pvvt from pv where pvcod = %1").arg(pedido)), "AP,103.6000");

    // Approved on the approval screen: found among the orders waiting (the installation's statuses), altered,
    // "Aprovado", saved.
    const auto aprovar = [&](int codigo) {
        auto* f = Rotina<TFormPVAprov>("formpvaprov");
        cenario::EscolherRegistro(operador, QStringLiteral("pvcod"), codigo);
        // The list of orders waiting shows their values as money; its red rows are no inactive ones.
        const auto escolher = operador.janelas.value(QStringLiteral("FormL2"));
        QString lista;
        bool legenda = true;
        operador.janelas.insert(QStringLiteral("FormL2"), [&](QWidget& w) {
            lista = DinheiroForaDaForma(&w).join(QStringLiteral(" / "));
            legenda = !Componente<QLabel>(&w, "Label2")->isHidden();
            return escolher(w);
        });
        Clicar(f, "tbBuscar");
        operador.janelas.remove(QStringLiteral("FormL2"));
        ASSERT_EQ(f->CodigoPedido(), codigo) << operador.mensagens.join(" / ").toStdString();
        EXPECT_EQ(lista, QString());
        EXPECT_FALSE(legenda) << "\"Linha em vermelho INATIVOS\" sobre os pedidos pendentes";
        EXPECT_EQ(DinheiroForaDaForma(f).join(QStringLiteral(" / ")), QString()); // its money as "1.234,50"
        Clicar(f, "tbAlterar");
        Clicar(f, "RGSituacao_0");
        GRAVAR(f, f->QueryPV, "aprovação");
        f->close();
        EXPECT_EQ(valor(QStringLiteral("select pvsta, pvsit from pv where pvcod = %1").arg(codigo)), "AA,APROVADO");
    };
    aprovar(pedido);

    // Invoiced by order: listed, marked, invoiced on a load of its own; the NF-e issuer (a stand-in of the program's
    // folder that records how it was started) is started with the embedded database's connection.
    const QString emissor = QDir(pasta()).filePath(QStringLiteral("NFe.exe"));
    {
        QFile f(emissor);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\necho \"$@\" > \"$0.args.tmp\"\nmv \"$0.args.tmp\" \"$0.args\"\n");
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    const auto faturar = [&](int codigo) {
        auto* f = Rotina<TFormFatPed>("formfatped");
        Marcar(f, "CBQDataAb", true);
        Clicar(f, "bbImprimir");
        ASSERT_TRUE(f->QPv.Locate(QStringLiteral("pvcod"), codigo));
        f->DBGrid1->OnDblClick(*f->DBGrid1);
        EXPECT_EQ(DinheiroForaDaForma(f).join(QStringLiteral(" / ")), QString()); // its money as "1.234,50"
        operador.mensagens.clear();
        Clicar(f, "bbFaturar");
        EXPECT_TRUE(f->MemoLog->toPlainText().contains(QStringLiteral("Pedido %1 faturado").arg(codigo)))
            << f->MemoLog->toPlainText().toStdString() << operador.mensagens.join(" / ").toStdString();
        // The installation has no digital certificate yet: the clerk is told the NF-e was neither signed nor sent.
        EXPECT_TRUE(operador.mensagens.contains(AvisoNFeSemCertificado())) << operador.mensagens.join(" / ").toStdString();
        EXPECT_TRUE(f->MemoLog->toPlainText().contains(AvisoNFeSemCertificado()));
        f->close();
    };
    faturar(pedido);
    EXPECT_EQ(valor(QStringLiteral("select nfnum, nfvc, pvsta, pvcarcod is not null from nf join pv on pvcod = nfpvcod "
                                   "where nfpvcod = %1").arg(pedido)),
              "1,103.6000,FT,t");
    // The telesales desk: a new client served and called again (CaminhoApoio.cpp).
    AtenderNovoClienteNaMesa([&] { return Rotina<TFrmApoio>("frmapoio"); }, operador, [&](const QString& q) { return valor(q); });
    // The day's separation map printed from the load screen: the load found, "Mapa", the print manager's layout of
    // the load, the printer dialog's desktop file, opened afterwards.
    {
        const int cargaMapa = valor(QStringLiteral("select pvcarcod from pv where pvcod = %1").arg(pedido)).toInt();
        test::AbridorArquivos abridor;
        operador.janelas.insert(QStringLiteral("FormGerImpr"), [](QWidget& w) {
            auto& g = static_cast<TFormGerImpr&>(w);
            EXPECT_EQ(g.QueryLay[u"gerimprarquivo"].AsString(), QStringLiteral("tv_mapa_sep_car"));
            g.bbImpr->click();
            return g.ModalResult();
        });
        operador.janelas.insert(QStringLiteral("FormImpressoras"), test::impressora(QStringLiteral("<Arquivo>")));
        auto* f = Rotina<TFormCar>("formcar");
        cenario::EscolherRegistro(operador, QStringLiteral("carcod"), cargaMapa);
        Clicar(f, "tbBuscar");
        operador.mensagens.clear();
        Clicar(f, "tbImprMapa");
        f->close();
        ASSERT_EQ(abridor.abertos.size(), 1) << operador.mensagens.join(" / ").toStdString();
        QFile mapa(abridor.abertos.first());
        ASSERT_TRUE(mapa.open(QIODevice::ReadOnly));
        const QString texto = QString::fromLatin1(mapa.readAll());
        EXPECT_TRUE(texto.contains(QStringLiteral("Carregamento : %1").arg(cargaMapa, 5, 10, QLatin1Char('0'))));
        EXPECT_TRUE(texto.contains(QStringLiteral("1 Itens no endereco"))) << texto.toStdString();
        operador.janelas.remove(QStringLiteral("FormGerImpr"));
        operador.janelas.remove(QStringLiteral("FormImpressoras"));
    }
    // The invoiced load's separation map on "Mapa de Separação por Notas Fiscais", to the desktop file: the load
    // marked "MP" with one history row, its invoiced order left "FT"; printing it again writes no second row.
    {
        const int cargaMapa = valor(QStringLiteral("select pvcarcod from pv where pvcod = %1").arg(pedido)).toInt();
        test::AbridorArquivos abridor;
        operador.janelas.insert(QStringLiteral("FormImpressoras"), test::impressora(QStringLiteral("<Arquivo>")));
        operador.mensagens.clear();
        auto* n = Rotina<TFormImprMapaNF>("formimprmapanf");
        for (int vez = 0; vez < 2; ++vez) {
            n->QueryCar.Open(QVariantList{cargaMapa, 1});
            Clicar(n, "tbImprimir");
        }
        n->QueryCar.Close();
        n->close();
        EXPECT_EQ(abridor.abertos.size(), 2) << operador.mensagens.join(" / ").toStdString();
        EXPECT_EQ(valor(QStringLiteral("select carsta || ':' || (select count(*) from cars where carscarcod = carcod and "
                                       "carscarsta = 'MP') || ':' || (select string_agg(pvsta, ',') from pv where "
                                       "pvcarcod = carcod) from car where carcod = %1")
                            .arg(cargaMapa)),
                  QStringLiteral("MP:1:FT"));
        operador.janelas.remove(QStringLiteral("FormImpressoras"));
    }
    // The 4 units sold left the stock the entry put in.
    EXPECT_EQ(valor(QStringLiteral("select estqtde from est where estprocod = %1 and estempparcod = 1").arg(produto)),
              "6.0000");
    {
        QFile argumentos(emissor + QStringLiteral(".args"));
        for (int i = 0; i < 250 && !argumentos.exists(); ++i)
            QTest::qWait(20);
        ASSERT_TRUE(argumentos.open(QIODevice::ReadOnly)) << "emissor não iniciado";
        const pg::ConnectionParams p = params();
        EXPECT_TRUE(argumentos.readAll().startsWith(
            QStringLiteral("%1 %2 %3").arg(p.host).arg(p.port).arg(p.user).toUtf8()));
    }

    // The cash desk opened: registered today, its first open day. The clerk (the support login's employee) works
    // at it: his department, section and function registered, and the desk written on his employee row.
    int caixa = 0;
    {
        auto* f = Rotina<TFormCx>("formcx");
        Clicar(f, "tbNovo");
        Digitar(f, "DBEditDes", QStringLiteral("CAIXA GERAL"));
        GRAVAR(f, f->QueryCadastro, "caixa");
        caixa = f->QueryCadastro[u"cxcod"].AsInteger();
        f->close();
    }
    ASSERT_GT(caixa, 0);
    const QString departamentoFun = cadastro("formdepe", {{"DBEdit2", QStringLiteral("FINANCEIRO")}});
    const QString secao = cadastro("formsece", {{"DBEdit2", departamentoFun}, {"DBEdit3", QStringLiteral("TESOURARIA")}});
    {
        auto* f = Rotina<TFormCBO>("formcbo");
        Clicar(f, "tbNovo");
        Digitar(f, "DBEdit1", QStringLiteral("421125"));
        Digitar(f, "DBEdit2", QStringLiteral("OPERADOR DE CAIXA"));
        GRAVAR(f, f->DMCBO.Q, "CBO");
        f->close();
    }
    const QString funcao = cadastro("formfunc", {{"DBEdit2", QStringLiteral("CAIXA")}, {"DBEdit3", QStringLiteral("CX")},
                                                 {"DBEdit5", QStringLiteral("421125")}});
    {
        auto* f = Rotina<TFormFun>("formfun");
        cenario::EscolherRegistro(operador, QStringLiteral("funparcod"), 2);
        Clicar(f, "tbBuscar");
        ASSERT_EQ(f->Codigo(), 2) << operador.mensagens.join(" / ").toStdString();
        Clicar(f, "tbAlterar");
        Preencher(f, {
            {"DBEditMunCod", QString::number(SaoPaulo)},
            {"DBEditParRG", QStringLiteral("4410020")},
            {"DBEditDepCod", departamentoFun},
            {"DBEditSecCod", secao},
            {"DBEditCxCod", QString::number(caixa)},
            {"DBEditFuncCod", funcao},
            {"DBEditCCCod", QStringLiteral("10")},
        });
        GRAVAR(f, f->QueryPar, "funcionário do caixa");
        f->close();
    }

    // The load finalised: the invoice's installment becomes the client's receivable title in his portfolio.
    const int carga = valor(QStringLiteral("select pvcarcod from pv where pvcod = %1").arg(pedido)).toInt();
    {
        auto* f = Rotina<TFormEf>("formef");
        ASSERT_TRUE(f->QueryCar.Locate(QStringLiteral("carcod"), carga)) << "carga fora da efetivação";
        f->DBGridCarDblClick();
        ASSERT_EQ(f->QueryNF.RecordCount(), 1);
        EXPECT_EQ(DinheiroForaDaForma(f).join(QStringLiteral(" / ")), QString()); // its money as "1.234,50"
        f->QueryNF.Edit();
        f->QueryNF[u"chk"].SetAsString(QStringLiteral("X"));
        f->QueryNF.Post();
        operador.mensagens.clear();
        Clicar(f, "tbGravar"); // the marked invoice's installments on "Desdobramento"
        Clicar(f, "tbGravar");
        // Saved, the load's totals show it finalised.
        EXPECT_EQ(f->LabelTotalEfet->text(), u"Total Efet: 103,60");
        EXPECT_EQ(f->LabelTotalPendente->text(), u"Total Pendente: 0,00");
        EXPECT_EQ(DinheiroForaDaForma(f).join(QStringLiteral(" / ")), QString()); // its money as "1.234,50"
        // With its totals and its rows' dates and times, each page as wide as the window, each date whole.
        EXPECT_EQ(PaginasMaisLargasQueAJanela(f) + ColunasCortadas(f), QStringList());
        f->close();
    }
    const QString titulo = valor(QStringLiteral("select doccod from doc join cde on cdedoccod = doccod "
                                                "join cpr on cprcod = cdecprpgcprcod join nf on nfcod = cprnfcod "
                                                "where nfpvcod = %1 and doctipo = 'CRC'").arg(pedido));
    ASSERT_FALSE(titulo.isEmpty()) << "efetivação: " << operador.mensagens.join(" / ").toStdString();
    EXPECT_EQ(valor(QStringLiteral("select docsta, docv, doctccod from doc where doccod = %1").arg(titulo)),
              "LA,103.6000,11");

    // The title settled in full on the settlement screen, into the clerk's desk.
    {
        auto* f = Rotina<TFormBaiRC>("formbairec");
        ASSERT_EQ(f->Direcao(), QStringLiteral("RECEBER"));
        EXPECT_EQ(f->EditCxCod->text(), QString::number(caixa));
        f->CheckQData->setChecked(true);
        f->tbSelecionarClick();
        ASSERT_TRUE(f->QueryDoc.Locate(QStringLiteral("doccod"), titulo.toInt())) << "título fora da baixa";
        f->DBGridDoc->OnDblClick(*f->DBGridDoc);
        f->QueryDoc.Edit();
        f->QueryDoc[u"valor_pag"].SetAsString(f->QueryDoc[u"docv"].AsString());
        f->QueryDoc.Post();
        EXPECT_EQ(DinheiroForaDaForma(f).join(QStringLiteral(" / ")), QString()); // its money as "1.234,50"
        FotografarTela(f, {.Abas = "PageControl1", .Aba = 0, .Textos = {{"DBGridDoc[0,0]", "X"}, {"EditCxCod", "1"}, {"EditCxDes", "CAIXA GERAL"}, {"LabelAguardando", "Aguardando Baixa"}, {"cbSituacao", "Todos os Títulos"}}, .Arquivo = "instalacao-baixa.png"});
        operador.mensagens.clear();
        Clicar(f, "tbGravar");
        EXPECT_EQ(DinheiroForaDaForma(f).join(QStringLiteral(" / ")), QString()); // its status line as "103,60"
        f->close();
    }
    EXPECT_EQ(valor(QStringLiteral("select docsta from doc where doccod = %1").arg(titulo)), "BA")
        << operador.mensagens.join(" / ").toStdString();

    // The desk's movement reconciled on its statement, then the day closed with the money received.
    const QDate hoje = QDate::fromString(valor(QStringLiteral("select current_date")), Qt::ISODate);
    {
        auto* f = Rotina<TFrmExtrMovCx>("frmextrmovcx");
        Digitar(f, "EditCxCod", QString::number(caixa));
        f->DTPDe->setDate(hoje);
        f->DTPAte->setDate(hoje);
        Clicar(f, "rgVerificados_2");
        Clicar(f, "bbSelecionar");
        ASSERT_EQ(f->QueryMov.RecordCount(), 1);
        EXPECT_EQ(DinheiroForaDaForma(f).join(QStringLiteral(" / ")), QString()); // its money as "1.234,50"
        FotografarTela(f, {.Abas = "PageControl1", .Aba = 1, .Textos = {{"DBGridMov[0,1]", "1"}, {"EditDiferenca", "103,60"}, {"EditEntradas", "103,60"}, {"LabelSelecionados", "Movimentos selecionados: 0"}}, .Arquivo = "instalacao-extrato.png"});
        // The installation has no report viewer yet: printing says so instead of starting nothing.
        operador.mensagens.clear();
        Clicar(f, "bbImprimir");
        ASSERT_EQ(operador.mensagens.size(), 1);
        EXPECT_TRUE(operador.mensagens[0].startsWith(
            QStringLiteral("O relatório não foi aberto: o visualizador de relatórios não está instalado")))
            << operador.mensagens[0].toStdString();
        Componente<TDBGrid>(f, "DBGridMov")->ClicarTitulo(0);
        operador.mensagens.clear();
        Clicar(f, "bbConciliar");
        EXPECT_TRUE(f->QueryMov.IsEmpty()) << operador.mensagens.join(" / ").toStdString();
        f->close();
    }
    {
        auto* f = Rotina<TFormFechCX>("formfechcx");
        Digitar(f, "EditCxCod", QString::number(caixa));
        f->DTPDataFech->setDate(hoje);
        operador.mensagens.clear();
        Clicar(f, "bbFechar");
        EXPECT_TRUE(operador.mensagens.contains(QStringLiteral("Fechamento Concluído!")))
            << operador.mensagens.join(" / ").toStdString();
        f->close();
    }
    EXPECT_EQ(valor(QStringLiteral("select cxfsaldo from cxf where cxfcxcod = %1 and cxfdfech::date = current_date").arg(caixa)),
              "103.6000");
    // A service sold to the same client: the service registered, its fiscal operation on the operations' screen
    // (numbered with the NF-e), the service order entered with one installment on the portfolio and invoiced.
    int servico = 0;
    {
        auto* f = Rotina<TFormProServ>("formproserv");
        Clicar(f, "tbNovo");
        Preencher(f, {{"DBEditDescricao", QStringLiteral("MANUTENCAO DE EQUIPAMENTO")},
                      {"DBEditValor", QStringLiteral("150,00")}});
        GRAVAR(f, f->QProServ, "serviço");
        servico = f->QProServ[u"proservcod"].AsInteger();
        f->close();
    }
    {
        auto* f = Rotina<TFormOpNF>("formopnf");
        Clicar(f, "tbNovo");
        Preencher(f, {
            {"DBEditCod", QStringLiteral("30")},
            {"DBEditDes", QStringLiteral("PRESTACAO DE SERVICO")},
            {"DBEditTipo", QStringLiteral("SE")},
            {"DBEditEsp", QStringLiteral("SE")},
            {"DBEditConta", QStringLiteral("20")},
            {"DBEditCentroCusto", QStringLiteral("10")},
            {"EditLayout", QStringLiteral("55")},
        });
        Componente<TDBRadioGroup>(f, "DBRGStatus")->Escolher(2);
        Componente<TDBRadioGroup>(f, "DBRGRateio")->Escolher(0);
        Marcar(f, "DBCheckCpr", true);
        GRAVAR(f, f->QueryCadastro, "operação de serviço");
        f->close();
    }
    // A service order entered on the screen: the service once, one installment in 30 days; its code.
    const auto entrarOrdem = [&](TFormPVServ* f) {
        Clicar(f, "tbNovo");
        Digitar(f, "DBEditOPNFCod", QStringLiteral("30"));
        cenario::Tecla(f, "DBEditOPNFCod", Qt::Key_Tab);
        Digitar(f, "DBEditCliCod", QString::number(cliente));
        cenario::Tecla(f, "DBEditCliCod", Qt::Key_Tab);
        f->PageControl1->setCurrentIndex(1);
        Digitar(f, "EditProServCod", QString::number(servico));
        cenario::Tecla(f, "EditProServCod", Qt::Key_Tab);
        Digitar(f, "EditQtde", QStringLiteral("1"));
        operador.mensagens.clear();
        cenario::Tecla(f, "EditQtde", Qt::Key_Return);
        EXPECT_EQ(f->QServI.RecordCount(), 1) << operador.mensagens.join(" / ").toStdString();
        f->PageControl1->setCurrentIndex(0);
        Preencher(f, {{"EditCobCod", QStringLiteral("11")}, {"EditQtParc", QStringLiteral("1")},
                      {"EditDtVenc", hoje.addDays(30).toString(QStringLiteral("dd/MM/yyyy"))}});
        cenario::Tecla(f, "EditDtVenc", Qt::Key_Return);
        EXPECT_EQ(f->QServPlpg.RecordCount(), 1) << operador.mensagens.join(" / ").toStdString();
        operador.mensagens.clear();
        Clicar(f, "tbGravar");
        EXPECT_FALSE(f->QServ.IsEditing()) << "nota de serviço: " << operador.mensagens.join(" / ").toStdString();
        return f->QServ[u"servcod"].AsInteger();
    };
    int ordem = 0;
    {
        auto* f = Rotina<TFormPVServ>("formpvserv");
        ordem = entrarOrdem(f);
        ASSERT_GT(ordem, 0);
        EXPECT_EQ(DinheiroForaDaForma(f).join(QStringLiteral(" / ")), QString()); // its money as "1.234,50"
        operador.mensagens.clear();
        Clicar(f, "tbFaturar");
        EXPECT_TRUE(operador.mensagens.contains(QStringLiteral("Serviço Faturado com Sucesso.")))
            << operador.mensagens.join(" / ").toStdString();
        // A new installation's company issues no NF-e, and the invoice says so, naming the setting.
        EXPECT_TRUE(operador.mensagens.contains(AvisoNFeServico(false))) << operador.mensagens.join(" / ").toStdString();
        EXPECT_EQ(f->QServ[u"servsta"].AsString(), u"FT"); // shown invoiced
        FotografarTela(f, {.Abas = "PageControl1", .Aba = 0, .Textos = {{"DBGridServPlpg[0,0]", "1"}, {"DBEditCliCod", "5"}, {"DBEditNFNum", "2"}, {"LabelDiferenca", "0,00"}}, .Arquivo = "instalacao-servico.png"});

        // Another order, entered by mistake, cancelled with its justification.
        const int engano = entrarOrdem(f);
        ASSERT_GT(engano, ordem);
        operador.textos = {QStringLiteral("SERVICO LANCADO EM DUPLICIDADE")};
        Clicar(f, "tbExcluir");
        EXPECT_TRUE(operador.textos.isEmpty());
        EXPECT_EQ(valor(QStringLiteral("select servsta from serv where servcod = %1").arg(engano)), "EX");
        EXPECT_TRUE(f->QServ.IsEmpty());
        f->close();
    }
    EXPECT_EQ(valor(QStringLiteral("select servsta, servvltotal, servnfnum > 0 from serv where servcod = %1").arg(ordem)),
              "FT,150.0000,t");
    EXPECT_EQ(valor(QStringLiteral("select count(*) from cpr join cprpg on cprpgcprcod = cprcod where cprservcod = %1")
                        .arg(ordem)),
              "1");

    // The day's fiscal file: the Sintegra file of the day's notes of species NF from the routine of the menu, in the
    // period mode a new installation starts in (the month is not over). The purchase and the sale are there, the
    // sale's record 50 carrying the invoice's total; the file holds by the fiscal files' checker.
    {
        auto* f = Rotina<TFormSintegra>("formsintegra");
        f->Dtini->setDateTime(QDateTime(hoje, QTime(0, 0)));
        f->Dtfim->setDateTime(QDateTime(hoje, QTime(23, 59, 59)));
        f->EditEspecie->setText(QStringLiteral("NF"));
        f->EditLocal->setText(pasta());
        Clicar(f, "tbNovo");
        operador.mensagens.clear();
        Clicar(f, "tbGerar");
        ASSERT_EQ(operador.mensagens.filter(QStringLiteral("Arquivo gerado com sucesso em ") + pasta()
                                            + QStringLiteral(" Arquivo: Sintegra")).size(), 1)
            << operador.mensagens.join(" / ").toStdString();
        EXPECT_EQ(operador.mensagens.filter(QStringLiteral(" Notas: 2 Registros: 10: 1, 11: 1, 50: 2, ")).size(), 1)
            << "the purchase and the sale: " << operador.mensagens.join(" / ").toStdString();
        QFile arquivo(f->UltimoArquivo());
        ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
        const QByteArray bytes = arquivo.readAll();
        EXPECT_EQ(ConferirSintegra(bytes).join(u'|'), QString());
        const QStringList linhas = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QStringList tipos;
        qint64 totalSaidas = 0;
        for (const QString& l : linhas) {
            tipos << l.left(2);
            if (l.startsWith(u"50") && l.mid(55, 1) == u"P")
                totalSaidas += l.mid(56, 13).toLongLong();
        }
        EXPECT_EQ(tipos.count(QStringLiteral("50")), 2) << "the purchase and the sale";
        EXPECT_EQ(QString::number(totalSaidas),
                  valor(QStringLiteral("select (nfvc * 100)::bigint from nf where nfpvcod = %1").arg(pedido)));
        f->close();
    }

    // The day's electronic fiscal book from its routine: the purchase and the sale in C020 (the sale's number among
    // the exits), the file holding by the fiscal files' checker.
    {
        auto* f = Rotina<TFormLivro_Eletronico>("formlivro_eletronico");
        f->Dtinicio->setDate(hoje);
        f->Dtfim->setDate(hoje);
        f->EditLocal->setText(pasta());
        operador.mensagens.clear();
        Clicar(f, "tbGerar");
        ASSERT_FALSE(f->UltimoArquivo().isEmpty()) << operador.mensagens.join(" / ").toStdString();
        QFile arquivo(f->UltimoArquivo());
        ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
        const QByteArray bytes = arquivo.readAll();
        EXPECT_EQ(ConferirLivroEletronico(bytes).join(u'|'), QString());
        const QStringList linhas = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QStringList saidas;
        int documentos = 0;
        for (const QString& l : linhas)
            if (l.startsWith(u"|C020|")) {
                ++documentos;
                const QStringList c = l.split(u'|');
                if (c.value(2) == u"1")
                    saidas << c.value(8);
            }
        EXPECT_EQ(documentos, 2) << "the purchase and the sale";
        EXPECT_EQ(saidas, QStringList{valor(QStringLiteral("select nfnum from nf where nfpvcod = %1").arg(pedido))});
        f->close();
    }

    // The open payables report from its routine, its file made by the viewer (the stand-in) and announced after.
    {
        TProgramaExternoDuplo visualizador;
        auto* f = Rotina<TFormRelCPagAberto>("formrelcpagaberto");
        Digitar(f, "EditEmp", QStringLiteral("1"));
        Clicar(f, "rgFormato_1");
        operador.mensagens.clear();
        Clicar(f, "bbImprimir");
        const QStringList argumentos = visualizador.Argumentos();
        ASSERT_GE(argumentos.size(), 11) << operador.mensagens.join(" / ").toStdString();
        EXPECT_EQ(argumentos.at(4), "PDF");
        EXPECT_EQ(argumentos.mid(6, 1), QStringList{QStringLiteral("P_USU=%1").arg(Sessao().Usuario)});
        EXPECT_EQ(argumentos.at(11), "P_EMP=1");
        EXPECT_TRUE(TProgramaExternoDuplo::Aguardar([&] {
            return operador.mensagens.contains(QStringLiteral("Arquivo gerado com sucesso na sua Área de trabalho."));
        })) << operador.mensagens.join(" / ").toStdString();
        f->close();
    }

    // The telesales desk takes an order of its new client (CaminhoApoio.cpp): its price column typed on its register,
    // what no screen writes yet by SQL, 2 units at 25,90 typed on the desk's item row and saved "AA" with the
    // visit realised; then approved and invoiced on its own load as the order above, the invoice carrying the
    // desk's item and total.
    {
        // The desk's new client completed on the client register: state registration, address, ICMS, activity,
        // locality, representative, credit, the bank slip it pays by, released.
        const int novo = valor(QStringLiteral("select parcod from par where pardes = 'MERCEARIA DA MESA'")).toInt();
        {
            auto* f = Rotina<TFormCli>("formcli");
            cenario::EscolherRegistro(operador, QStringLiteral("cliparcod"), novo);
            Clicar(f, "tbBuscar");
            ASSERT_EQ(f->CodigoCliente(), novo) << operador.mensagens.join(" / ").toStdString();
            Clicar(f, "tbAlterar");
            Preencher(f, {
                {"DBEdit5", QStringLiteral("334455661017")},
                {"DBEditParRua", QStringLiteral("RUA DA MESA, 20")},
                {"DBEditParBai", QStringLiteral("CENTRO")},
                {"DBEdit13", QStringLiteral("01003-000")},
                {"DBEditPaisCod", QStringLiteral("1058")},
                {"DBEditParDDDFone", QStringLiteral("11")},
            });
            dadosComerciais(f, QStringLiteral("334455661017"), QStringLiteral("1000,00"));
            Marcar(f, "DBCheckBloq", false);
            GRAVAR(f, f->QueryCli, "cliente da mesa");
            f->close();
        }
        TPrecoMesa m;
        m.livro = livro;
        m.produto = produto;
        m.cliente = novo;
        m.vendedor = vendedor;
        m.cobranca = 11;
        const int mesa = PedidoNaMesa([&](const char* chave) { return Rotina<QWidget>(chave); }, operador,
                                      [&](const QString& q) { return valor(q); },
                                      [&](const QString& q) { db().exec(q); }, m);
        ASSERT_GT(mesa, 0);
        // The approval screen lists the statuses the configuration names: the desk's accepted orders added there.
        {
            auto* f = Rotina<TFormConf>("formconf");
            Clicar(f, "tbAlterar");
            Digitar(f, "confpvstadisp", QStringLiteral("AP,AA"));
            operador.mensagens.clear();
            Clicar(f, "tbGravar");
            f->close();
        }
        ASSERT_EQ(valor(QStringLiteral("select confpvstadisp = 'AP,AA' from conf where confempparcod = 1")),
                  QStringLiteral("t"))
            << operador.mensagens.join(" / ").toStdString();
        aprovar(mesa);
        faturar(mesa);
        EXPECT_EQ(valor(QStringLiteral("select nfvc, nfiprocod, nfiqtde, nfivl, pvsta, pvcarcod is not null from nf "
                                       "join nfi on nfinfcod = nfcod join pv on pvcod = nfpvcod where nfpvcod = %1")
                            .arg(mesa)),
                  QStringLiteral("51.8000,%1,2.0000,51.8000,FT,t").arg(produto));
    }

    janela->activateWindow();
    // The window is larger than the pictures' 1366x768.
    FotografarTela(janela, {.Textos = {{"TreeMenu[0,0]", "CADASTROS"}, {"EditLimRotinas", "5"}, {"Label11", "Clique aqui para atualizar as informações(F5)"}}, .CabeNaTela = false, .Arquivo = "instalacao-menu.png"});
}

// The installation's operations work as they come: the purchase operation 11 takes the supplier's number and series
// typed on the goods entry, and the operations 10 and 11 save on their register as they stand - the layout the
// register asks for is there, and "Emissão Própria" says what the entry and the invoicing read.
TEST_F(CaminhoPrincipalTest, TheInstallationsOperationsWorkAsTheyCome)
{
    {
        auto* f = Rotina<TFormNF>("formnf");
        Clicar(f, "tbNovo");
        Digitar(f, "DBEditOPNFCod", QStringLiteral("11"));
        Componente(f, "DBEditNFNum")->setFocus(); // leaving the operation applies it
        QApplication::processEvents();
        Digitar(f, "DBEditNFNum", QStringLiteral("1501"));
        Digitar(f, "DBEditNFSerie", QStringLiteral("1"));
        QTest::keyClick(Componente(f, "DBEditNFSerie"), Qt::Key_Tab);
        EXPECT_EQ(f->QueryNF[u"nfnum"].AsInteger(), 1501) << operador.mensagens.join(" / ").toStdString();
        EXPECT_EQ(f->QueryNF[u"nfserie"].AsString(), u"1");
        FotografarTela(f, {.Abas = "PageControl1", .Aba = 0,
                           .Textos = {{"DBEditOPNFCod", "11"}, {"DBEditNFNum", "1501"}, {"DBEditNFSerie", "1"}},
                           .Arquivo = "entrada-numero.png"});
        f->QueryNF.Cancel();
        f->close();
    }
    {
        auto* f = Rotina<TFormOpNF>("formopnf");
        for (const int operacao : {10, 11}) {
            cenario::EscolherRegistro(operador, QStringLiteral("opnfcod"), operacao);
            Clicar(f, "tbBuscar");
            ASSERT_EQ(f->QueryCadastro[u"opnfcod"].AsInteger(), operacao);
            Clicar(f, "tbAlterar");
            GRAVAR(f, f->QueryCadastro, QStringLiteral("operação %1").arg(operacao).toStdString());
        }
        f->close();
    }
    EXPECT_EQ(valor(QStringLiteral("select opnfcod, opnftipoemissaonf, opnfcv, eollaycod from opnf join eol on "
                                   "eolopnfcod = opnfcod and eolempparcod = 1 where opnfcod in (10, 11) order by 1")),
              "10,P,,55;11,T,S,55");
    // A future sale's delivery has its operation.
    EXPECT_EQ(Lookups::OperacaoEntregaFutura.Descricao(15), QStringLiteral("REMESSA DE ENTREGA FUTURA - GC"));
}

// Every routine of the new installation's menu, chosen in the tree, opens the screen of its key, says that screen
// is not built yet or names the outside program it starts that is not installed; none opens an empty window, the wrong screen or an error, and each screen has a caption for its
// window and its grids' columns and fits a 1366x768 display with its frame, as do the dialogs the pricing, goods
// entry and order screens open.
TEST_F(CaminhoPrincipalTest, EveryRoutineOpensItsScreenOrSaysItIsNotBuiltYet)
{
    QHash<QString, QString> classes;
    for (std::size_t i = 0; i < kQuantidadeCatalogoTelas; ++i)
        if (*kCatalogoTelas[i].chave)
            classes.insert(QString::fromUtf8(kCatalogoTelas[i].chave), QString::fromUtf8(kCatalogoTelas[i].classe));
    const QHash<QString, QString> itens = ChavesItensMenu();
    for (auto it = itens.cbegin(); it != itens.cend(); ++it)
        if (const TItemMenuPrincipal* item = ItemMenuPrincipal(it.value()); item && *item->classe)
            classes.insert(it.key(), QString::fromLatin1(item->classe));

    // A web address is opened in the browser: taken here as the window it opens.
    TEnderecosAbertos enderecos;
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &enderecos, "Abrir");
    // A worksheet is written to the desktop, here the test's folder.
    const QByteArray home = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(pasta()));
    const QString planilha = QStringLiteral("Planilha de tributação gravada em ");
    const QString programaAusente = QStringLiteral("Nada foi aberto: ");
    const QString naoConstruida = MensagemTelaNaoConstruida(QStringLiteral("\x01"));
    const QString inicio = naoConstruida.section(QChar(1), 0, 0), fim = naoConstruida.section(QChar(1), 1);
    QStringList falhas;
    int telas = 0, avisos = 0, externos = 0;
    LimparAvisosSaida();
    PercorrerRotinas([&](const QString& chave, const QString& rotina, const QList<QPointer<QWidget>>& abertas) {
        if (!abertas.isEmpty()) {
            ++telas;
            QWidget* tela = abertas.first();
            const QString classe = tela->property("ClasseTela").toString();
            if (classes.contains(chave) && classes.value(chave) != classe)
                falhas << rotina + QStringLiteral("abriu ") + classe;
            // What the clerk reads: a caption for the window and for each grid column, on a 1366x768 display.
            const QString titulo = tela->windowTitle();
            if (titulo.trimmed().isEmpty() || titulo == classe || titulo == chave)
                falhas << rotina + QStringLiteral("título da janela \"") + titulo + u'"';
            // (A maximised screen takes the display's size, whatever it is.)
            if (const QString f = ForaDaTela(tela); !f.isEmpty())
                falhas << rotina + f;
            for (TDBGrid* grade : tela->findChildren<TDBGrid*>())
                for (int c = 0; c < grade->ColumnCount(); ++c) {
                    const QString campo = grade->Columns(c)->FieldName;
                    if (!campo.isEmpty() && grade->Columns(c)->TitleCaption() == campo && campo == campo.toLower())
                        falhas << rotina + grade->objectName() + QStringLiteral(" título de coluna ") + campo;
                }
        } else if (!enderecos.abertos.isEmpty()) {
            ++telas;
            enderecos.abertos.clear();
        } else if (AvisosSaida().filter(programaAusente).size() == 1 && operador.mensagens.isEmpty()) {
            ++externos; // a sibling program of the program's folder, said missing
        } else if (operador.mensagens.size() == 1 && operador.mensagens[0].startsWith(planilha)) {
            if (!QFile::exists(operador.mensagens[0].mid(planilha.size()).chopped(1)))
                falhas << rotina + QStringLiteral("sem o arquivo; ") + operador.mensagens[0];
        } else if (operador.mensagens.size() == 1 && operador.mensagens[0].startsWith(inicio)
                   && operador.mensagens[0].endsWith(fim)) {
            ++avisos;
        } else if (operador.mensagens.size() == 1 && operador.mensagens[0].startsWith(QStringLiteral("A rotina \""))
                   && operador.mensagens[0].contains(QStringLiteral(", que não faz parte do Tavoren"))) {
            ++externos; // an outside program this installation lacks, named
        } else if (operador.mensagens.isEmpty() || !operador.mensagens[0].startsWith(u'[')) {
            falhas << rotina + QStringLiteral("nenhuma tela; ") + operador.mensagens.join(QStringLiteral(" / "));
        } else {
            ++telas; // a window of its own, shown modal
        }
        LimparAvisosSaida();
    });
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    qputenv("HOME", home);

    // The dialogs the pricing, goods entry and order screens open fit the same display.
    for (const auto& [classe, criar] : DialogosDasTelas()) {
        QPointer<QWidget> d = criar();
        d->show();
        QApplication::processEvents();
        if (const QString f = ForaDaTela(d); !f.isEmpty())
            falhas << QString::fromLatin1(classe) + QStringLiteral(": ") + f;
        delete d.data();
    }
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join(u'\n').toStdString();
    EXPECT_GT(telas, 0);
    EXPECT_GT(avisos, 0);
    EXPECT_GE(externos, 4) << "the sales-force export, the laser bank slips, the accounting export and the NF-e issuer";
}

// Money declared once, on every built screen: each screen the menu opens, each other screen the program registers
// (opened from another screen) and the dialogs the screens open, given a sample row,
// shows every money field, column and edit with its cents ("1.234,50"); quantities and rates keep their forms.
class DinheiroDeclarado : public CaminhoPrincipalTest {};

TEST_F(DinheiroDeclarado, EveryBuiltScreenShowsItsMoneyWithItsCentsOnASampleRow)
{
    QStringList falhas;
    QSet<QString> vistas;
    const auto verificar = [&](QWidget* tela, const QString& nome) {
        vistas << tela->property("ClasseTela").toString();
        for (const QString& f : DinheiroForaDaForma(tela))
            falhas << nome + f;
    };
    PercorrerRotinas([&](const QString&, const QString& rotina, const QList<QPointer<QWidget>>& abertas) {
        for (const QPointer<QWidget>& tela : abertas)
            if (tela)
                verificar(tela, rotina);
    });
    for (const QString& classe : ClassesTelaRegistradas())
        if (!vistas.contains(classe)) {
            QPointer<QWidget> tela = CriarTelaClasse(classe);
            tela->show();
            QApplication::processEvents();
            verificar(tela, classe + QStringLiteral(": "));
            delete tela.data();
        }
    for (const auto& [classe, criar] : DialogosDasTelas()) {
        if (vistas.contains(QString::fromLatin1(classe)))
            continue;
        QPointer<QWidget> d = criar();
        d->show();
        QApplication::processEvents();
        verificar(d, QString::fromLatin1(classe) + QStringLiteral(": "));
        delete d.data();
    }
    LimparTelasAbertas(ListaTelasAbertas());
    EXPECT_GT(vistas.size(), 90);
    EXPECT_TRUE(falhas.isEmpty()) << falhas.size() << " fora da forma:\n" << falhas.join(u'\n').toStdString();
}

// Every screen whose design names its help, opened as the other rules open it (PercorrerTelas, and the dialogs
// only their screens open): its "Ajuda" and F1 open what its row of AjudasPrevistas says, and every row is reached.
class AjudaDasTelas : public CaminhoPrincipalTest {};

TEST_F(AjudaDasTelas, EveryHelpButtonAndF1OpenWhatTheScreensDesignNames)
{
    QStringList pedidos;
    DefinirAjudaAplicacao([&](int contexto) { pedidos << PedidoContexto(contexto); },
                          [&](const QString& pagina) { pedidos << PedidoPagina(pagina); },
                          [&](const QString& palavra) { pedidos << PedidoPalavraChave(palavra); });
    QStringList falhas;
    QSet<const TAjudaPrevista*> vistas;
    const auto verificar = [&](QWidget* tela, const QString& nome) {
        const TAjudaPrevista* prevista = AjudaPrevistaDe(tela);
        if (!prevista || vistas.contains(prevista))
            return;
        vistas << prevista;
        for (const QString& f : AjudaForaDaPrevista(tela, *prevista, pedidos))
            falhas << nome + f;
    };
    PercorrerTelas(verificar);
    // The dialogs that only their screens open, made as those make them.
    const std::pair<const char*, std::function<QWidget*()>> dialogos[] = {
        {"TFormProcesso", [] { return new TFormProcesso; }},
        {"TFormExc", [] { return new TFormExc; }},
        {"TFormBuscaDoc",
         [] {
             auto* lista = new TQuery;
             auto* grade = new TDBGrid;
             auto* d = new TFormBuscaDoc(*lista, *grade, QStringLiteral("CLIENTE"));
             QObject::connect(d, &QObject::destroyed, [lista, grade] { delete grade; delete lista; });
             return static_cast<QWidget*>(d);
         }},
        {"TFormCestaTrocaItem",
         [] { return new TFormCestaTrocaItem(TOrdemTrocaCesta{}, TMateriaPrimaOrdem{}, QString(), QString()); }},
    };
    for (const auto& [classe, criar] : dialogos) {
        QPointer<QWidget> d = criar();
        d->show();
        QApplication::processEvents();
        verificar(d, QString::fromLatin1(classe) + QStringLiteral(": "));
        delete d.data();
    }
    for (const TAjudaPrevista& p : AjudasPrevistas())
        if (!vistas.contains(&p))
            falhas << QString::fromLatin1(p.classe) + QStringLiteral(" não foi aberta");
    EXPECT_TRUE(falhas.isEmpty()) << falhas.size() << ":\n" << falhas.join(u'\n').toStdString();
}

// The rule fails on a screen whose help opens another context, opens one where its row says none, misses its
// button or does nothing on F1; a screen that keeps its row passes.
TEST_F(AjudaDasTelas, TheHelpRuleFailsOnAScreenThatOpensAnotherContext)
{
    QStringList pedidos;
    DefinirAjudaAplicacao([&](int contexto) { pedidos << PedidoContexto(contexto); },
                          [&](const QString& pagina) { pedidos << PedidoPagina(pagina); },
                          [&](const QString& palavra) { pedidos << PedidoPalavraChave(palavra); });
    auto* tela = new TFormBase;
    auto* ajuda = new QPushButton(QStringLiteral("A&juda"), tela->AreaCliente());
    ajuda->setObjectName(QStringLiteral("tbAjuda"));
    int contexto = 38;
    QObject::connect(ajuda, &QPushButton::clicked, tela, [&] { AbrirAjuda(contexto); });
    tela->show();
    QApplication::processEvents();
    EXPECT_EQ(AjudaForaDaPrevista(tela, {"TTelaPlantada", "63", "54"}, pedidos),
              QStringList{QStringLiteral("\"Ajuda\" abre 38 em vez de 63")});
    EXPECT_EQ(AjudaForaDaPrevista(tela, {"TTelaPlantada", Nenhuma, Nenhuma}, pedidos),
              QStringList({QStringLiteral("\"Ajuda\" abre 38 em vez de nenhuma"),
                           QStringLiteral("F1 abre 54 em vez de nenhuma")}));
    EXPECT_EQ(AjudaForaDaPrevista(tela, {"TTelaPlantada", Alguma, "0"}, pedidos),
              QStringList{QStringLiteral("F1 abre 54 em vez de 0")});
    contexto = 63;
    EXPECT_EQ(AjudaForaDaPrevista(tela, {"TTelaPlantada", "63", "54"}, pedidos), QStringList());
    delete ajuda;
    EXPECT_EQ(AjudaForaDaPrevista(tela, {"TTelaPlantada", "63", NaoDito}, pedidos),
              QStringList{QStringLiteral("sem o botão \"Ajuda\" (63)")});
    EXPECT_EQ(AjudaForaDaPrevista(tela, {"TTelaPlantada", Nenhuma, NaoDito}, pedidos), QStringList());
    delete tela;
}

// The rules every screen keeps for the clerk, each over every built screen (PercorrerTelas).
class RegrasDasTelas : public CaminhoPrincipalTest {
protected:
    void Verificar(const std::function<QStringList(QWidget*)>& regra)
    {
        QStringList falhas;
        operador.mensagens.clear();
        PercorrerTelas([&](QWidget* tela, const QString& nome) {
            operador.mensagens.clear();
            for (const QString& f : regra(tela))
                falhas << nome + f;
            // Whatever the rule's steps made the screen say reaches the clerk in the clerk's words.
            for (const QString& m : operador.mensagens)
                if (MensagemCrua(m))
                    falhas << nome + QStringLiteral("mostra \"") + m + u'"';
        });
        EXPECT_TRUE(falhas.isEmpty()) << falhas.size() << ":\n" << falhas.join(u'\n').toStdString();
    }
};

TEST_F(RegrasDasTelas, EveryDateEditTakesDigitsTypedAlone) { Verificar(&DatasQueRecusamDigitos); }

TEST_F(RegrasDasTelas, EveryEditTakesNoMoreThanItsColumnHolds) { Verificar(&EditsAlemDaColuna); }

TEST_F(RegrasDasTelas, EveryLookupRunsOnTheSchemaAndTitlesItsListByCaptions) { Verificar(&BuscasQueFalham); }

TEST_F(RegrasDasTelas, EveryFieldIsNamedByItsCaption) { Verificar(&CamposSemLegenda); }

TEST_F(RegrasDasTelas, EveryScreensTitleCarriesTheLoginAndTheCompany) { Verificar(&TitulosSemSessao); }

// The title rule fails on a screen whose title lost the company and on one that carries neither; the screen's
// preparation mends both.
TEST_F(RegrasDasTelas, TheTitleRuleFailsOnAScreenWithoutTheLoginOrTheCompany)
{
    QWidget tela;
    tela.setProperty("ClasseTela", QStringLiteral("TTelaPlantada"));
    tela.setWindowTitle(QStringLiteral("Precificação - [TAVOREN]"));
    EXPECT_EQ(TitulosSemSessao(&tela), QStringList{QStringLiteral("título \"Precificação - [TAVOREN]\" sem a empresa")});
    tela.setWindowTitle(QStringLiteral("Precificação"));
    EXPECT_EQ(TitulosSemSessao(&tela), QStringList{QStringLiteral("título \"Precificação\" sem o login")});
    PrepararTela(&tela);
    EXPECT_EQ(TitulosSemSessao(&tela), QStringList());
}

TEST_F(RegrasDasTelas, EveryRateAndNumberShowsItsComma) { Verificar(&TaxasForaDaForma); }

TEST_F(RegrasDasTelas, EveryProductSearchModeStartsInItsDefaultAndSaysItWhole) { Verificar(&ModosBuscaForaDoPadrao); }

// The money and rate rules fail on a screen that breaks them: a total shown with one decimal, a rate column whose
// text writes its point, a read-only percentage edit written by code and a picture's caption in the program's form;
// the same edit declared a rate shows what the code writes with its comma.
TEST_F(RegrasDasTelas, TheMoneyAndRateRulesFailOnAScreenThatBreaksThem)
{
    QWidget tela;
    tela.setObjectName(QStringLiteral("TelaPlantada"));
    TDataSet dados{TFieldDef(QStringLiteral("pvvlrtotal")).DataType(TFieldType::ftFloat)
                       .DisplayFormat(QStringLiteral("0.0")),
                   TFieldDef(QStringLiteral("proaliqicms")).DataType(TFieldType::ftFloat),
                   TFieldDef(QStringLiteral("pvpercdesc")).DataType(TFieldType::ftFloat)};
    dados.Open();
    dados.FieldByName(QStringLiteral("proaliqicms")).OnGetText = [](TField& f, QString& t, bool) {
        t = QString::number(f.AsFloat(), 'f', 2);
    };
    TDataSource fonte(&dados);
    auto* total = new TDBEdit(&fonte, QStringLiteral("pvvlrtotal"), &tela);
    total->setObjectName(QStringLiteral("DBEditTotal"));
    auto* grade = new TDBGrid(&tela);
    grade->setObjectName(QStringLiteral("DBGridItens"));
    grade->SetDataSource(&fonte);
    grade->AdicionarColuna(QStringLiteral("proaliqicms"), QStringLiteral("Alíq. ICMS"));
    grade->AdicionarColuna(QStringLiteral("pvpercdesc"), QStringLiteral("% Desc."));
    auto* perc = new QLineEdit(&tela);
    perc->setObjectName(QStringLiteral("EditPercDescPerm"));
    perc->setReadOnly(true);
    perc->setText(QStringLiteral("0.00"));
    auto* legenda = new QLabel(QStringLiteral("Custo 100.00%"), &tela);
    legenda->setObjectName(QStringLiteral("LabelCusto"));
    tela.show();
    QApplication::processEvents();

    const QString dinheiro = DinheiroForaDaForma(&tela).join(u'\n');
    EXPECT_TRUE(dinheiro.contains(u"DBEditTotal.pvvlrtotal mostra 1234,5")) << dinheiro.toStdString();
    const QStringList taxas = TaxasForaDaForma(&tela);
    const QString todas = taxas.join(u'\n');
    EXPECT_EQ(taxas.size(), 4) << todas.toStdString();
    for (const char* falha : {"DBGridItens.proaliqicms mostra 12.50", "EditPercDescPerm mostra \"0.00\"",
                              "EditPercDescPerm (\"\") não declarado taxa", "LabelCusto mostra \"Custo 100.00%\""})
        EXPECT_TRUE(todas.contains(QString::fromUtf8(falha))) << falha << "\n" << todas.toStdString();

    // Declared a rate, the code's text shows with its comma; the other faults mended, the screen keeps the rule.
    MostrarComoTaxa(perc);
    EXPECT_EQ(perc->text(), u"0,00");
    perc->setText(QStringLiteral("12.5"));
    EXPECT_EQ(perc->text(), u"12,5");
    dados.FieldByName(QStringLiteral("proaliqicms")).OnGetText = nullptr;
    legenda->setText(QStringLiteral("Custo 100,00%"));
    EXPECT_EQ(TaxasForaDaForma(&tela), QStringList());
}

// The money rule reads what a screen shows as it stands: a status line's amount without its cents, a grid's money
// column whose rows show the program's own form, a total cut to its last digits by a narrow edit; mended, it passes.
TEST_F(RegrasDasTelas, TheMoneyRuleFailsOnStatusLinesGridsAndCutTotals)
{
    QWidget tela;
    tela.setObjectName(QStringLiteral("TelaPlantada"));
    auto* layout = new QVBoxLayout(&tela);
    TDataSet itens{TFieldDef(QStringLiteral("vlefet")).DataType(TFieldType::ftString).Size(20)};
    itens.Open();
    itens.Append();
    itens[u"vlefet"].SetAsString(QStringLiteral("0.00"));
    itens.Post();
    TDataSource fonte(&itens);
    auto* grade = new TDBGrid(&tela);
    grade->setObjectName(QStringLiteral("DBGridCar"));
    grade->SetDataSource(&fonte);
    grade->AdicionarColuna(QStringLiteral("vlefet"), QStringLiteral("Vl.Efetivado"));
    layout->addWidget(grade);
    auto* total = new QLineEdit(&tela);
    total->setObjectName(QStringLiteral("EditSubTotal"));
    MostrarComoDinheiro(total);
    total->setText(QStringLiteral("103.6"));
    total->setFixedWidth(30);
    layout->addWidget(total);
    auto* barra = new TBarraStatus(&tela, {400});
    barra->DefinirTextoPainel(0, QStringLiteral("Baixa gravada: 1 documento(s), total pago 103,6"));
    layout->addWidget(barra);
    tela.show();
    QApplication::processEvents();
    const QString falhas = DinheiroForaDaForma(&tela).join(u'\n');
    for (const char* falha : {"DBGridCar.vlefet mostra 0.00", "EditSubTotal mostra \"103,60\" cortado",
                              "mostra \"Baixa gravada: 1 documento(s), total pago 103,6\""})
        EXPECT_TRUE(falhas.contains(QString::fromUtf8(falha))) << falha << "\n" << falhas.toStdString();
    itens.Edit();
    itens[u"vlefet"].SetAsString(QStringLiteral("0,00"));
    itens.Post();
    total->setFixedWidth(120);
    barra->DefinirTextoPainel(0, QStringLiteral("Baixa gravada: 1 documento(s), total pago 103,60"));
    EXPECT_EQ(DinheiroForaDaForma(&tela), QStringList());
}

TEST_F(RegrasDasTelas, EverySearchListAScreenOpensTitlesItsColumnsByCaptions) { Verificar(&ListasSemLegenda); }

TEST_F(RegrasDasTelas, EveryRequiredListOffersRowsOnANewInstallation) { Verificar(&ListasObrigatoriasVazias); }

TEST_F(RegrasDasTelas, EveryListASelectionLeavesEmptySaysWhatItLookedFor) { Verificar(&SelecoesVaziasMudas); }

// The selection rule fails on a list a selection of the screen's own leaves empty in silence, and passes once the
// selection runs through the builder.
TEST_F(RegrasDasTelas, TheSelectionRuleFailsOnAListLeftEmptyInSilence)
{
    QWidget tela;
    TDataSet lista{TFieldDef("doc").DataType(TFieldType::ftString).Size(10)};
    TDataSource fonte(&lista);
    TConstrutorTela construtor(&tela);
    construtor.Construir(&tela, TDeclaracaoTela{Grade("DBGridPlantada", "lista", {{"doc", "Documento", 90}})},
                         {{"lista", &fonte}});
    auto* selecionar = new QPushButton(QStringLiteral("&Selecionar"), &tela);
    bool pelaConstrucao = false;
    QObject::connect(selecionar, &QPushButton::clicked, &tela, [&] {
        const auto abrir = [&] {
            lista.Close();
            lista.Open();
        };
        if (pelaConstrucao)
            construtor.ExecutarSelecao(abrir);
        else
            abrir();
    });
    tela.show();
    QApplication::processEvents();
    EXPECT_EQ(SelecoesVaziasMudas(&tela),
              QStringList{QStringLiteral("DBGridPlantada vazia após \"Selecionar\" sem dizer o que a seleção buscou")});
    pelaConstrucao = true;
    EXPECT_EQ(SelecoesVaziasMudas(&tela), QStringList());
    EXPECT_EQ(construtor.Controle<TDBGrid>(QStringLiteral("DBGridPlantada"))->TextoVazio(),
              u"Nenhum registro atende à seleção.");
}

TEST_F(RegrasDasTelas, EveryScreenOpensAtASizeThatShowsItsContent) { Verificar(&ConteudoCortado); }

TEST_F(RegrasDasTelas, EveryTextShowsItsStartAndEveryColumnItsTitle) { Verificar(&TextosSemInicio); }

TEST_F(RegrasDasTelas, EveryButtonOpensInsideItsWindowAndEveryCaptionWhole) { Verificar(&ControlesForaDaJanela); }

TEST_F(RegrasDasTelas, EveryColumnShowsItsWidestDateAndACaption) { Verificar(&ColunasCortadas); }

TEST_F(RegrasDasTelas, NoEmptyMaskShowsAsPunctuation) { Verificar(&MascarasVaziasMostradas); }

TEST_F(RegrasDasTelas, EveryCodeBoxIsAsWideAsItsCode) { Verificar(&CodigosForaDaLargura); }

TEST_F(RegrasDasTelas, NoPageIsWiderThanItsWindow) { Verificar(&PaginasMaisLargasQueAJanela); }

TEST_F(RegrasDasTelas, OnlyTheFocusedControlShowsTheFocusColour) { Verificar(&CoresDeFocoForaDoFoco); }

TEST_F(RegrasDasTelas, NoKeyIsDroppedInSilence)
{
    Verificar([this](QWidget* tela) { return TeclasPerdidasEmSilencio(tela, [this] { return operador.mensagens.size(); }); });
}

TEST_F(RegrasDasTelas, EveryFieldFocusedComesIntoSight) { Verificar(&CamposForaDeVista); }

// The typing, sight and colour rules fail on a screen that breaks them: a filter that drops a letter in silence, a
// page that leaves a focused field out of sight, a field left while the window was behind another that keeps the
// focus colour; the framework's filter says what it takes, its pages scroll to the focus and its controls are left.
TEST_F(RegrasDasTelas, TheTypingSightAndColourRulesFailOnAScreenThatBreaksThem)
{
    QWidget tela;
    tela.setObjectName(QStringLiteral("TelaPlantada"));
    auto* l = new QVBoxLayout(&tela);
    auto* prazo = new QLineEdit;
    prazo->setObjectName(QStringLiteral("EditPrazo"));
    // Its keys eaten before they reach it, past the framework's dispatcher, which would say what it refused.
    struct TComeTeclas : QObject {
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() != QEvent::KeyPress)
                return false;
            const QString texto = static_cast<QKeyEvent*>(e)->text();
            return !texto.isEmpty() && !texto.at(0).isDigit();
        }
    } comeTeclas;
    prazo->installEventFilter(&comeTeclas);
    l->addWidget(prazo);
    auto* numero = new QLineEdit;
    numero->setObjectName(QStringLiteral("EditNumero"));
    TCompCtrl::Create(numero)->FiltrarNumerico();
    l->addWidget(numero);
    auto* rolagem = new QScrollArea;
    rolagem->setObjectName(QStringLiteral("RolagemPagina"));
    rolagem->setFixedHeight(80);
    auto* pagina = new QWidget;
    pagina->setFixedSize(200, 900);
    auto* fundo = new QLineEdit(pagina);
    fundo->setObjectName(QStringLiteral("EditFundo"));
    fundo->move(10, 850);
    rolagem->setWidget(pagina);
    l->addWidget(rolagem);
    MostrarAtiva(&tela);
    qsizetype ditos = 0;
    EXPECT_EQ(TeclasPerdidasEmSilencio(&tela, [&] { return ditos; }),
              QStringList{QStringLiteral("EditPrazo deixa \"A\" de fora sem dizer por quê")});
    prazo->removeEventFilter(&comeTeclas);
    prazo->setValidator(new QIntValidator(prazo)); // a validator's refusal is said as a filter's
    EXPECT_EQ(TeclasPerdidasEmSilencio(&tela, [&] { return ditos; }), QStringList());
    rolagem->verticalScrollBar()->setValue(0);

    // Out of sight: a page that does not scroll to what takes the focus (a plain one's filter stands for it).
    struct TSemRolar : QObject {
        bool eventFilter(QObject*, QEvent* e) override { return e->type() == QEvent::FocusIn; }
    } semRolar;
    qApp->installEventFilter(&semRolar);
    const QStringList foraDeVista = CamposForaDeVista(&tela);
    qApp->removeEventFilter(&semRolar);
    EXPECT_EQ(foraDeVista, QStringList{QStringLiteral("EditFundo recebe o foco fora da vista")});
    EXPECT_EQ(CamposForaDeVista(&tela), QStringList());

    // A field entered, its window put behind another, the focus moved by the program meanwhile: back in front, the
    // field is left - its colour back - as a focus move leaves it.
    prazo->setFocus();
    AplicarCorFoco(fundo, true);
    EXPECT_EQ(CoresDeFocoForaDoFoco(&tela), QStringList{QStringLiteral("EditFundo mantém a cor do foco sem o foco")});
    AplicarCorFoco(fundo, false);
    TCompCtrl::Create(prazo);
    numero->setFocus();
    prazo->setFocus();
    ASSERT_EQ(prazo->palette().color(QPalette::Active, QPalette::Base), QColor(0, 128, 192));
    {
        QWidget outra;
        MostrarAtiva(&outra);
        numero->setFocus();
    }
    MostrarAtiva(&tela);
    EXPECT_TRUE(numero->hasFocus());
    EXPECT_EQ(CoresDeFocoForaDoFoco(&tela), QStringList());
    // A field whose exit handler is the screen's own (the colour helper found the slot taken) and one disabled while
    // focused, as a saved record's panel is: both leave the focus look behind with the focus.
    auto* proprio = new QLineEdit;
    proprio->setObjectName(QStringLiteral("EditProprio"));
    TEventosControle::De(proprio)->OnExit = [](QWidget*) {};
    TCompCtrl::Create(proprio);
    l->addWidget(proprio);
    proprio->show();
    proprio->setFocus();
    prazo->setFocus();
    prazo->setEnabled(false);
    EXPECT_EQ(CoresDeFocoForaDoFoco(&tela), QStringList());
}

// The column, mask, code and page rules fail on a screen that breaks them: a date column narrower than its dates, a
// column titled ".", an empty document shown "../-", a code box far wider than its code and one narrower, a page that
// scrolls sideways at the window's full width; the framework's grid and lookups keep them.
TEST_F(RegrasDasTelas, TheBoxAndColumnRulesFailOnAScreenThatBreaksThem)
{
    QWidget tela;
    tela.setObjectName(QStringLiteral("TelaPlantada"));
    tela.resize(600, 400);
    auto* l = new QVBoxLayout(&tela);
    auto* titulos = new QTableWidget(1, 2);
    titulos->setObjectName(QStringLiteral("TabelaPlantada"));
    titulos->setHorizontalHeaderLabels({QStringLiteral("Horário"), QStringLiteral(".")});
    titulos->setItem(0, 0, new QTableWidgetItem(QStringLiteral("03/01/2027 09:34:15")));
    l->addWidget(titulos);
    auto* documento = new QLineEdit(QStringLiteral("../-"));
    documento->setObjectName(QStringLiteral("EditCNPJCPF"));
    documento->setReadOnly(true);
    l->addWidget(documento);
    auto* largo = new QLineEdit;
    largo->setObjectName(QStringLiteral("EditLocCod"));
    largo->setFixedWidth(900);
    auto* estreito = new QLineEdit;
    estreito->setObjectName(QStringLiteral("EditOpnfCod"));
    estreito->setFixedWidth(25);
    auto* botao = new QToolButton, *outro = new QToolButton;
    auto* linha = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{largo, botao, estreito, outro})
        linha->addWidget(w);
    l->addLayout(linha);
    auto* rolagem = new QScrollArea;
    rolagem->setObjectName(QStringLiteral("TabCarteira"));
    rolagem->setWidgetResizable(true);
    auto* pagina = new QWidget;
    pagina->setMinimumWidth(2000);
    rolagem->setWidget(pagina);
    l->addWidget(rolagem);
    tela.show();
    QApplication::processEvents();
    titulos->setColumnWidth(0, 60);
    // Lookups on boxes already shown: their widths are set only when the boxes are shown again.
    new TCriadorLookup(largo, {}, botao, Lookups::Localidade);
    new TCriadorLookup(estreito, {}, outro, Lookups::OperacaoServico);

    const QString colunas = ColunasCortadas(&tela).join(u'\n');
    EXPECT_TRUE(colunas.contains(u"TabelaPlantada corta \"03/01/2027 09:34:15\" (coluna \"Horário\""))
        << colunas.toStdString();
    EXPECT_TRUE(colunas.contains(u"TabelaPlantada titula uma coluna com \".\"")) << colunas.toStdString();
    EXPECT_EQ(MascarasVaziasMostradas(&tela), QStringList{QStringLiteral("EditCNPJCPF mostra \"../-\" sem valor")});
    const QString codigos = CodigosForaDaLargura(&tela).join(u'\n');
    EXPECT_TRUE(codigos.contains(u"EditLocCod tem 900 px")) << codigos.toStdString();
    EXPECT_TRUE(codigos.contains(u"EditOpnfCod corta o código \"99999999\"")) << codigos.toStdString();
    const QString paginas = PaginasMaisLargasQueAJanela(&tela).join(u'\n');
    EXPECT_TRUE(paginas.contains(u"TabCarteira rola para o lado")) << paginas.toStdString();

    // Mended - a grid of the framework, a document written empty, code boxes left to their lookups, a page that
    // fits - they pass.
    delete titulos;
    TDataSet dados{TFieldDef(QStringLiteral("carcadhorario")).DataType(TFieldType::ftDateTime),
                   TFieldDef(QStringLiteral("prodes")).DataType(TFieldType::ftString).Size(40)};
    dados.Open();
    TDataSource fonte(&dados);
    auto* grade = new TDBGrid;
    grade->setObjectName(QStringLiteral("DBGridCar"));
    grade->SetDataSource(&fonte);
    grade->AdicionarColuna(QStringLiteral("carcadhorario"), QStringLiteral("Horário"), 60);
    grade->AdicionarColuna(QStringLiteral("prodes"), QStringLiteral("Descrição"), 200);
    l->insertWidget(0, grade);
    grade->show();
    documento->setText(TextoDocumento(QString()));
    for (QLineEdit* e : {largo, estreito}) {
        e->setMinimumWidth(0);
        e->setMaximumWidth(QWIDGETSIZE_MAX);
        e->hide();
        e->show();
    }
    pagina->setMinimumWidth(0);
    QApplication::processEvents();
    EXPECT_EQ(ColunasCortadas(&tela), QStringList());
    EXPECT_EQ(MascarasVaziasMostradas(&tela), QStringList());
    EXPECT_EQ(CodigosForaDaLargura(&tela), QStringList());
    EXPECT_EQ(PaginasMaisLargasQueAJanela(&tela), QStringList());
    delete grade;
}

// The window rule fails on a button placed beyond its window's width, on a caption narrower than its text and on a
// tab its row cannot show; whole, they pass.
TEST_F(RegrasDasTelas, TheWindowRuleFailsOnAScreenThatBreaksIt)
{
    QWidget tela;
    tela.setObjectName(QStringLiteral("TelaPlantada"));
    tela.resize(400, 200);
    auto* incluir = new QPushButton(QStringLiteral("Incluir"), &tela);
    incluir->setObjectName(QStringLiteral("bbIncluir"));
    incluir->setGeometry(380, 10, 80, 24);
    auto* chegar = new QPushButton(QStringLiteral("Pedidos a Chegar"), &tela);
    chegar->setObjectName(QStringLiteral("bbJustificar"));
    chegar->setGeometry(10, 10, 40, 24);
    tela.show();
    QApplication::processEvents();
    const QString falhas = ControlesForaDaJanela(&tela).join(u'\n');
    EXPECT_TRUE(falhas.contains(u"bbIncluir (\"Incluir\") fora da janela de 400x200")) << falhas.toStdString();
    EXPECT_TRUE(falhas.contains(u"bbJustificar corta a legenda \"Pedidos a Chegar\"")) << falhas.toStdString();
    incluir->setGeometry(200, 10, 80, 24);
    chegar->setGeometry(10, 60, chegar->sizeHint().width(), 24);
    EXPECT_EQ(ControlesForaDaJanela(&tela), QStringList());

    // Below the fold of a page that scrolls down it is in reach; past the page's side, or under a tab the row of
    // tabs cannot show, it is not. A folded group hides what it holds; a caption of several lines needs its longest.
    auto* rolagem = new QScrollArea(&tela);
    rolagem->setGeometry(0, 100, 400, 100);
    auto* pagina = new QWidget;
    pagina->resize(400, 600);
    auto* abaixo = new QPushButton(QStringLiteral("Gravar"), pagina);
    abaixo->setObjectName(QStringLiteral("bbAbaixo"));
    abaixo->setGeometry(10, 500, 80, 24);
    auto* linhas = new QLabel(QStringLiteral("* Coluna, informar:\n1 para prazo médio A Vista"), pagina);
    linhas->setGeometry(10, 40, linhas->sizeHint().width(), 40);
    auto* dobrada = new QGroupBox(QStringLiteral("Busca avançada ( Ctrl + F )"), pagina);
    dobrada->setGeometry(10, 100, 300, 80);
    auto* dentro = new QPushButton(QStringLiteral("..."), dobrada);
    dentro->setGeometry(10, 30, 30, 24);
    new TPainelResizer(dobrada, 12, 80);
    rolagem->setWidget(pagina);
    rolagem->show();
    QApplication::processEvents();
    EXPECT_EQ(ControlesForaDaJanela(&tela), QStringList());
    abaixo->move(420, 500);
    auto* abas = new QTabWidget(&tela);
    abas->setObjectName(QStringLiteral("Abas"));
    abas->setGeometry(0, 60, 150, 30);
    for (const char* aba : {"Cabecalho", "Itens/Busca", "Itens/Inseridos", "Pagamento"})
        abas->addTab(new QWidget, QString::fromUtf8(aba));
    abas->show();
    QApplication::processEvents();
    const QString fora = ControlesForaDaJanela(&tela).join(u'\n');
    EXPECT_TRUE(fora.contains(u"bbAbaixo (\"Gravar\") fora da janela")) << fora.toStdString();
    EXPECT_TRUE(fora.contains(u"corta a aba \"Pagamento\"")) << fora.toStdString();
}

// The start rule fails on a description box that shows the end of its name and on a column narrower than its
// title; the framework's boxes and grids keep it.
TEST_F(RegrasDasTelas, TheStartRuleFailsOnAScreenThatBreaksIt)
{
    QWidget tela;
    tela.setObjectName(QStringLiteral("TelaPlantada"));
    auto* l = new QVBoxLayout(&tela);
    auto* cortada = new QLineEdit;
    cortada->setObjectName(QStringLiteral("EditForDes"));
    cortada->setReadOnly(true);
    cortada->setFixedWidth(120);
    l->addWidget(cortada);
    auto* dados = new TDataSet{TFieldDef(QStringLiteral("cod")).DataType(TFieldType::ftInteger)};
    dados->Open();
    TDataSource fonte(dados);
    auto* grade = new TDBGrid;
    grade->setObjectName(QStringLiteral("DBGridPlantada"));
    grade->SetDataSource(&fonte);
    l->addWidget(grade);
    tela.show();
    QApplication::processEvents();
    // Qt's own header, narrowed past its title, stands for a grid without the framework's widths.
    auto* titulos = new QTableWidget(1, 1);
    titulos->setObjectName(QStringLiteral("TabelaPlantada"));
    titulos->setHorizontalHeaderLabels({QStringLiteral("Código do Produto")});
    l->addWidget(titulos);
    titulos->show();
    titulos->setColumnWidth(0, 30);
    QApplication::processEvents();
    QString falhas = TextosSemInicio(&tela).join(u'\n');
    EXPECT_TRUE(falhas.contains(u"EditForDes mostra o fim de um texto longo")) << falhas.toStdString();
    EXPECT_TRUE(falhas.contains(u"TabelaPlantada corta o título \"Código do Produto\"")) << falhas.toStdString();
    EXPECT_FALSE(falhas.contains(u"DBGridPlantada")) << falhas.toStdString();
    delete titulos;
    // The framework's grid keeps its column as wide as its title whatever width it is given.
    grade->Columns(0)->SetTitleCaption(QStringLiteral("Código do Produto"));
    grade->setColumnWidth(0, 30);
    EXPECT_GE(grade->columnWidth(0), grade->horizontalHeader()->sectionSizeHint(0));
    MostrarInicioDoTexto(cortada);
    EXPECT_EQ(TextosSemInicio(&tela), QStringList());

    // A box brought to its start only when its text changes shows the end of the same text written again (a record
    // shown again after its save) and of a text written while it took typing; the framework's box keeps its start.
    auto* reescrita = new QLineEdit;
    reescrita->setObjectName(QStringLiteral("EditTipoDes"));
    reescrita->setReadOnly(true);
    reescrita->setFixedWidth(120);
    QObject::connect(reescrita, &QLineEdit::textChanged, reescrita, [reescrita] {
        if (reescrita->isReadOnly())
            reescrita->setCursorPosition(0);
    });
    l->addWidget(reescrita);
    reescrita->show();
    QApplication::processEvents();
    falhas = TextosSemInicio(&tela).join(u'\n');
    EXPECT_TRUE(falhas.contains(u"EditTipoDes mostra o fim de um texto longo, não o começo (escrito de novo)"))
        << falhas.toStdString();
    reescrita->setText(QStringLiteral("FORNECEDOR DE MERCADORIAS PARA REVENDA"));
    reescrita->setText(reescrita->text());
    falhas = TextosMostradosSemInicio(&tela).join(u'\n');
    EXPECT_TRUE(falhas.contains(u"EditTipoDes mostra \"FORNECEDOR DE MERCADORIAS PARA REVENDA\" sem o começo"))
        << falhas.toStdString();
    MostrarInicioDoTexto(reescrita);
    reescrita->setText(reescrita->text());
    EXPECT_EQ(TextosMostradosSemInicio(&tela), QStringList());
    EXPECT_EQ(TextosSemInicio(&tela), QStringList());
    delete dados;
}

TEST_F(RegrasDasTelas, EveryFieldThatTakesNoTypingSaysWhyOnEntry) { Verificar(&CamposSemDigitacaoMudos); }

// The rule fails on a screen whose new record leaves a field of the road read-only without a word; the field given
// its reason says it when the clerk enters it, and a field declared for showing needs none.
TEST_F(RegrasDasTelas, TheTypingRuleFailsOnAFieldThatTakesNoTypingInSilence)
{
    QWidget tela;
    tela.setObjectName(QStringLiteral("TelaPlantada"));
    TDataSet dados{TFieldDef(QStringLiteral("nfnum")).DataType(TFieldType::ftInteger),
                   TFieldDef(QStringLiteral("nfserie")).DataType(TFieldType::ftString).Size(4)};
    dados.Open();
    TDataSource fonte(&dados);
    auto* numero = new TDBEdit(&fonte, QStringLiteral("nfnum"), &tela);
    numero->setObjectName(QStringLiteral("DBEditNFNum"));
    auto* serie = new TDBEdit(&fonte, QStringLiteral("nfserie"), &tela);
    serie->setObjectName(QStringLiteral("DBEditNFSerie"));
    auto* total = new QLineEdit(&tela);
    total->setObjectName(QStringLiteral("EditTotal"));
    total->setReadOnly(true);
    MarcarSomenteExibicao(total);
    auto* novo = new QPushButton(QStringLiteral("Novo"), &tela);
    novo->setObjectName(QStringLiteral("tbNovo"));
    novo->setFocusPolicy(Qt::NoFocus);
    bool consertada = false;
    QObject::connect(novo, &QPushButton::clicked, &tela, [&] {
        dados.Append();
        novo->setEnabled(false); // in edit, as a register's toolbar
        numero->setReadOnly(true);
        DefinirSemDigitacao(serie, true, consertada ? QStringLiteral("A operação numera a nota.") : QString());
    });
    tela.show();
    tela.activateWindow();
    QApplication::processEvents();
    EXPECT_EQ(CamposSemDigitacaoMudos(&tela),
              QStringList({QStringLiteral("DBEditNFNum não aceita digitação num registro novo e não diz por quê"),
                           QStringLiteral("DBEditNFSerie não aceita digitação num registro novo e não diz por quê")}));
    consertada = true;
    novo->setEnabled(true);
    novo->click();
    DefinirMotivoSemDigitacao(numero, QStringLiteral("A operação numera a nota."));
    dados.Cancel();
    novo->setEnabled(true);
    EXPECT_EQ(CamposSemDigitacaoMudos(&tela), QStringList());
    // Entered, the field says it.
    InstalarMotivosSemDigitacao();
    QStringList ditos;
    const TExibidorMotivo anterior = DefinirExibidorMotivo([&](QWidget* c, const QString& m) {
        ditos << c->objectName() + QStringLiteral(": ") + m;
    });
    novo->setEnabled(true);
    novo->click();
    serie->setFocus();
    QApplication::processEvents();
    QTest::keyClick(serie, Qt::Key_A);
    total->setFocus();
    QApplication::processEvents();
    DefinirExibidorMotivo(anterior);
    EXPECT_EQ(ditos, QStringList({QStringLiteral("DBEditNFSerie: A operação numera a nota."),
                                  QStringLiteral("DBEditNFSerie: A operação numera a nota.")}));
    dados.Cancel();
}

// The screens that mark rows in a grid have their marked totals walked with the rest.
TEST_F(RegrasDasTelas, EveryTotalFollowsTheRowsItSums)
{
    QHash<QString, QStringList> visitados;
    Verificar([&visitados](QWidget* tela) {
        QStringList v;
        QStringList falhas = TotaisQueNaoSeguem(tela, &v);
        visitados[QString::fromLatin1(tela->metaObject()->className()).remove(QStringLiteral("tavoren::"))] += v;
        return falhas;
    });
    const std::pair<const char*, const char*> marcados[] = {
        {"TFrmExtrMovCx", "check"},         {"TFormTransfCart", "docv"},   {"TFormContrCob", "nfvc"},
        {"TFormBaiEst", "valor_pag"},       {"TFormReapDoc", "docv"},      {"TFormEstProtesto", "docv"},
        {"TFormCustCheque", "valor_pag"},   {"TFormDevDoc", "docv"},       {"TFormEstCustCheque", "valor_pag"},
        {"TFormProtesta", "docv"},          {"TFormConcCartao", "vlliq"},  {"TFormAntTit", "vlliq"},
        {"TFrmPagCheque", "docv"},          {"TFormCpagAprov", "cprpgcod"}, {"TFormCtrlTranspNF", "nfnum"},
        {"TFormAdmCarreg", "nfpesobruto"},  {"TFormCarNf", "nfvol"},       {"TFormAcertoCX", "docv"},
        {"TFormBuscaNotasCar", "check"}};
    for (const auto& [classe, campo] : marcados) {
        const QStringList v = visitados.value(QString::fromLatin1(classe));
        EXPECT_FALSE(v.filter(QStringLiteral("total de ") + QLatin1String(campo) + u')').isEmpty()
                     && !v.filter(QStringLiteral("marcados")).isEmpty())
            << classe << ": " << v.join(QStringLiteral(", ")).toStdString();
    }
}

// The totals rule over two totals of the same installments: the one listening follows every change and the rows
// are left as they were; the one cut off from its rows keeps showing what they summed as they opened.
TEST_F(RegrasDasTelas, TheTotalsRuleFailsOnATotalThatDoesNotListenToItsRows)
{
    QWidget tela;
    TDataSet parcelas{TFieldDef(QStringLiteral("cprpgcod")).DataType(TFieldType::ftInteger).Required(),
                      TFieldDef(QStringLiteral("cprpgv")).DataType(TFieldType::ftFloat)};
    parcelas.Open();
    for (const double v : {10.5, 20.25}) {
        parcelas.Append();
        parcelas[u"cprpgcod"].SetAsInteger(parcelas.RecordCount());
        parcelas[u"cprpgv"].SetAsFloat(v);
        parcelas.Post();
    }
    auto* segue = new QLabel(&tela);
    segue->setObjectName(QStringLiteral("lbTotalParcelas"));
    new TTotalColuna(segue, parcelas, QStringLiteral("cprpgv"), QStringLiteral("Total: "));
    auto* surdo = new QLabel(&tela);
    surdo->setObjectName(QStringLiteral("lbTotalSurdo"));
    auto* cortado = new TTotalColuna(surdo, parcelas, QStringLiteral("cprpgv"));
    QObject::disconnect(cortado->findChild<TDataSource*>(), nullptr, cortado, nullptr);
    EXPECT_EQ(segue->text(), u"Total: 30,75");
    const QStringList falhas = TotaisQueNaoSeguem(&tela);
    EXPECT_EQ(falhas.filter(QStringLiteral("lbTotalParcelas")), QStringList());
    EXPECT_TRUE(falhas.contains(QStringLiteral("lbTotalSurdo: com 1.234,50 digitado numa linha nova, mostra \"30,75\" "
                                               "onde as linhas somam \"1.265,25\"")))
        << falhas.join(u'\n').toStdString();
    EXPECT_TRUE(falhas.filter(QStringLiteral("lbTotalSurdo: com a linha nova gravada")).size() == 1);
    EXPECT_EQ(parcelas.RecordCount(), 2);
    EXPECT_TRUE(parcelas[u"cprpgcod"].Required());
    EXPECT_EQ(segue->text(), u"Total: 30,75");
}

// A marking grid's totals, handed to the screen: walked with the new row marked, the marked sum and count followed
// through each change; a count cut off from its rows fails as the marked row comes. The marks stay read-only.
TEST_F(RegrasDasTelas, TheTotalsRuleWalksAMarkingGridsTotals)
{
    QWidget tela;
    TDataSet titulos{TFieldDef(QStringLiteral("check")).DataType(TFieldType::ftString).Size(1),
                     TFieldDef(QStringLiteral("doccod")).DataType(TFieldType::ftInteger),
                     TFieldDef(QStringLiteral("docv")).DataType(TFieldType::ftFloat)};
    titulos.Open();
    for (const double v : {10.5, 20.25}) {
        titulos.Append();
        titulos[u"check"].SetAsString(v > 20 ? QStringLiteral("X") : QString());
        titulos[u"doccod"].SetAsInteger(titulos.RecordCount() + 1);
        titulos[u"docv"].SetAsFloat(v);
        titulos.Post();
    }
    titulos[u"check"].SetReadOnly(true);
    TDataSource fonte(&titulos, true);
    auto* grade = new TDBGrid(&tela);
    grade->setObjectName(QStringLiteral("DBGridTitulos"));
    grade->SetDataSource(&fonte);
    auto* marcas = new TGridCustomizado(grade);
    marcas->DefinirColunaMarcacao(grade->Columns(0));
    marcas->AdicionarTotal(QStringLiteral("docv"), 0);
    marcas->AdicionarTotal(QStringLiteral("doccod"), 1);
    EXPECT_DOUBLE_EQ(marcas->Catalogo().ObterTotal(QStringLiteral("docv")), 20.25);
    auto* cortado = new TTotalColuna(grade, titulos, QStringLiteral("doccod"));
    cortado->DefinirContagem();
    cortado->DefinirMarca(QStringLiteral("check"));
    QObject::disconnect(cortado->findChild<TDataSource*>(), nullptr, cortado, nullptr);
    QStringList visitados;
    const QStringList falhas = TotaisQueNaoSeguem(&tela, &visitados);
    EXPECT_EQ(visitados.filter(QStringLiteral("DBGridTitulos (marcados, total de docv)")).size(), 1)
        << visitados.join(u'\n').toStdString();
    EXPECT_EQ(visitados.filter(QStringLiteral("DBGridTitulos (marcados, total de doccod)")).size(), 2);
    EXPECT_EQ(falhas.filter(QStringLiteral("total de docv")), QStringList());
    EXPECT_TRUE(falhas.contains(QStringLiteral("DBGridTitulos (marcados, total de doccod): com uma linha nova, "
                                               "mostra \"1\" onde as linhas somam \"2\"")))
        << falhas.join(u'\n').toStdString();
    EXPECT_EQ(falhas.size(), 3) << "the cut-off count only: the marked row typed, posted, its unmarking cancelled";
    EXPECT_EQ(titulos.RecordCount(), 2);
    EXPECT_TRUE(titulos[u"check"].ReadOnly());
    EXPECT_DOUBLE_EQ(marcas->Catalogo().ObterTotal(QStringLiteral("docv")), 20.25);
}

// The Sintegra screen, declared 800 px wide, opens as wide as its folder button and period end need; the rule fails
// on a window cut narrower than its panels after it was shown, its scroll area left scrolling sideways.
TEST_F(RegrasDasTelas, TheSizeRuleFailsOnAWindowNarrowerThanItsContent)
{
    {
        auto* f = Rotina<TFormSintegra>("formsintegra");
        const QStringList falhas = ConteudoCortado(f);
        EXPECT_TRUE(falhas.isEmpty()) << falhas.join(u'\n').toStdString();
        // The folder button and the period's end inside the window, none behind a scroll bar.
        for (QWidget* w : {static_cast<QWidget*>(f->bbLocal), static_cast<QWidget*>(f->Dtfim)})
            EXPECT_LE(w->mapTo(f, QPoint(w->width(), 0)).x(), f->width()) << w->objectName().toStdString();
        FotografarTela(f, {.Textos = {{"LabelFim", QStringLiteral("Fim")}, {"bbLocal", QStringLiteral("...")}},
                           .Arquivo = "sintegra-aberta.png"});
    }
    QWidget janela;
    auto* l = new QVBoxLayout(&janela);
    auto* conteudo = new QWidget;
    conteudo->setMinimumSize(1000, 300);
    auto* rolagem = new QScrollArea;
    rolagem->setObjectName(QStringLiteral("RolagemPlantada"));
    rolagem->setWidgetResizable(true);
    rolagem->setWidget(conteudo);
    l->addWidget(rolagem);
    janela.resize(800, 560);
    janela.show();
    QApplication::processEvents();
    EXPECT_GT(janela.width(), 1000) << "grown when shown";
    EXPECT_TRUE(ConteudoCortado(&janela).isEmpty());
    janela.resize(600, 400);
    QApplication::processEvents();
    const QString falhas = ConteudoCortado(&janela).join(u'\n');
    EXPECT_TRUE(falhas.contains(u"RolagemPlantada rola para o lado numa janela de 600 px")) << falhas.toStdString();
}

// A required code's empty list names the field by its caption; the rule fails on one whose field has none, and
// not on the same list of a field that may stay empty.
TEST_F(RegrasDasTelas, TheRequiredListRuleFailsOnAnEmptyListNamingNothing)
{
    QWidget tela;
    TDataSet dados{TFieldDef(QStringLiteral("fortforcod")).DataType(TFieldType::ftString).Size(2).Required(),
                   TFieldDef(QStringLiteral("forn_distri_cod")).DataType(TFieldType::ftInteger)};
    dados.Open();
    TDataSource fonte(&dados);
    for (const char* campo : {"fortforcod", "forn_distri_cod"}) {
        auto* codigo = new TDBEdit(&fonte, QString::fromLatin1(campo), &tela);
        codigo->setObjectName(QStringLiteral("Edit_") + QString::fromLatin1(campo));
        new TCriadorLookup(codigo, {new QLineEdit(&tela)}, new QPushButton(&tela), [](QWidget*, quint8 tipo, QString& sql) {
            if (tipo == 2)
                sql = QStringLiteral("select secpcod, secpdes from secp where secpdes like :0 and false order by secpdes");
        });
    }
    tela.show();
    QApplication::processEvents();
    const QStringList falhas = ListasObrigatoriasVazias(&tela);
    ASSERT_EQ(falhas.size(), 1) << falhas.join(u'\n').toStdString();
    EXPECT_TRUE(falhas[0].startsWith(u"Edit_fortforcod")) << falhas[0].toStdString();
    dados[u"fortforcod"].SetDisplayLabel(QStringLiteral("Tipo de Fornecedor"));
    EXPECT_TRUE(ListasObrigatoriasVazias(&tela).isEmpty());
    TCriadorLookup* tipo = nullptr;
    for (TCriadorLookup* l : tela.findChildren<TCriadorLookup*>())
        if (l->Codigo()->objectName() == u"Edit_fortforcod")
            tipo = l;
    ASSERT_NE(tipo, nullptr);
    EXPECT_EQ(tipo->Listagem().MensagemVazia(),
              QStringLiteral("Listagem vazia! Nenhum registro de \"Tipo de Fornecedor\" cadastrado ainda: cadastre-o "
                             "antes de escolher."));
}

// The order's seller list, empty for a client no active seller serves, says where the client's seller is given and
// where sellers are registered, as the menu panel names them.
TEST_F(RegrasDasTelas, TheOrdersEmptySellerListSaysWhereTheClientsSellerIsGiven)
{
    EXPECT_EQ(Lookups::VendedorCliente.Listagem({1, 1, 1}).MensagemVazia(),
              QStringLiteral("Listagem vazia! Nenhum vendedor ativo atende este cliente: informe o vendedor do cliente "
                             "em Vendas > Clientes, atalho 101, campo \"Vendedor\" (os vendedores são cadastrados em "
                             "Vendas > Vendedores / RCAs, atalho 116)."));
}

// The rule over a screen planted with its faults: a search button whose list titles the operation's code and
// description by their columns' names ("Opnfcod", "Busca por OPNFCOD:"); a search dialog whose grid shows a raw
// column.
TEST_F(RegrasDasTelas, TheListRuleFailsOnAScreenThatBreaksIt)
{
    QWidget tela;
    auto* buscar = new QPushButton(QStringLiteral("Buscar"), &tela);
    buscar->setObjectName(QStringLiteral("tbBuscar"));
    QObject::connect(buscar, &QPushButton::clicked, [] {
        MostrarPesquisaDataSource(TConsultaBusca(QStringLiteral("select opnfcod, opnfdes from opnf "
                                                                "where opnfdes like :0 order by opnfdes")),
                                  nullptr, nullptr, true);
    });
    // A list of months ordered by their names; the same list written as a calendar but opened on the remembered
    // column, which sorts it again.
    const auto periodos = [&tela](const char* nome, const char* ordem, bool ordemDoComando) {
        auto* b = new QPushButton(QStringLiteral("Buscar"), &tela);
        b->setObjectName(QLatin1String(nome));
        QObject::connect(b, &QPushButton::clicked, [ordem, ordemDoComando] {
            TFormPesquisa::Memoria().OrdemDoComando = ordemDoComando;
            MostrarPesquisaDataSource(QStringLiteral("select cast(ano as varchar(4)) || ' - ' || mescod as cod, ano, "
                                                     "mesdes as mes from vw_folhasdisponiveis where cast(ano as "
                                                     "varchar(4)) like :0 order by ")
                                          + QLatin1String(ordem),
                                      nullptr, nullptr, true);
        });
    };
    periodos("tbBuscarPeriodo", "mesdes", true);
    periodos("tbBuscarCalendario", "ano desc, mescod desc", false);
    // A list led by a date, ordered by its description; a list ordered by its date, latest first, opened on the
    // remembered column instead.
    const auto datas = [&tela](const char* nome, const char* colunas, const char* ordem, bool ordemDoComando) {
        auto* b = new QPushButton(QStringLiteral("Buscar"), &tela);
        b->setObjectName(QLatin1String(nome));
        QObject::connect(b, &QPushButton::clicked, [colunas, ordem, ordemDoComando] {
            TFormPesquisa::Memoria().OrdemDoComando = ordemDoComando;
            MostrarPesquisaDataSource(QStringLiteral("select ") + QLatin1String(colunas)
                                          + QStringLiteral(" from opnf where opnfdes like :0 order by ")
                                          + QLatin1String(ordem),
                                      nullptr, nullptr, true);
        });
    };
    datas("tbBuscarDatas", "cast('2024-03-05' as date) as emissao, opnfcod, opnfdes", "opnfdes", true);
    datas("tbBuscarEmissao", "opnfcod, opnfdes, cast('2024-03-05' as date) as emissao", "emissao desc", false);
    tela.show();
    QApplication::processEvents();
    const QString falhas = ListasSemLegenda(&tela).join(u'\n');
    EXPECT_TRUE(falhas.contains(u"tbBuscarPeriodo abre tavoren::TFormL2 com uma lista de períodos ordenada por \"mesdes\""))
        << falhas.toStdString();
    EXPECT_TRUE(falhas.contains(u"tbBuscarCalendario abre tavoren::TFormL2 com uma lista de períodos ordenada por"))
        << falhas.toStdString();
    EXPECT_TRUE(falhas.contains(u"tbBuscarDatas abre tavoren::TFormL2 com uma lista de datas ordenada por \"opnfdes\", "
                                u"não pela emissao da última à primeira"))
        << falhas.toStdString();
    EXPECT_TRUE(falhas.contains(u"tbBuscarEmissao abre tavoren::TFormL2 com uma lista de datas ordenada por \"emissao "
                                u"desc\" aberta por \"opnfcod"))
        << falhas.toStdString();
    EXPECT_TRUE(falhas.contains(u"titulada \"Opnfcod\"")) << falhas.toStdString();
    EXPECT_TRUE(falhas.contains(u"titulada \"Opnfdes\"")) << falhas.toStdString();
    EXPECT_TRUE(falhas.contains(u"diz \"Busca por OPNF")) << falhas.toStdString();

    TFormPVServBusca busca;
    busca.DBGridB->Columns(0)->SetTitleCaption(busca.DBGridB->Columns(0)->FieldName);
    const QString grade = ListasSemLegenda(&busca).join(u'\n');
    EXPECT_TRUE(grade.contains(QStringLiteral("DBGridB com a coluna ") + busca.DBGridB->Columns(0)->FieldName)) << grade.toStdString();
}

// A list of dates reads in the order its statement states for its date: latest first when it says "desc", earliest
// first when it says "asc" itself; unsaid, it is no stated order. Rows that come otherwise fail.
TEST_F(RegrasDasTelas, TheListRuleReadsAListOfDatesInItsStatedOrder)
{
    TDataSet lista{TFieldDef(QStringLiteral("cprpgdvenc")).DataType(TFieldType::ftDate),
                   TFieldDef(QStringLiteral("cprpgv")).DataType(TFieldType::ftFloat)};
    lista.Open();
    for (const QDate d : {QDate(2024, 7, 9), QDate(2024, 3, 5), QDate(2024, 8, 1)}) {
        lista.Append();
        lista[u"cprpgdvenc"].SetAsDate(d);
        lista.Post();
    }
    const QString sql = QStringLiteral("select cprpgdvenc, cprpgv from cprpg order by ");
    EXPECT_EQ(ListaForaDeOrdem(lista, sql + QStringLiteral("cprpgdvenc desc, cprpgv")),
              u"lista de datas por cprpgdvenc com 01/08/2024 depois de 05/03/2024");
    EXPECT_EQ(ListaForaDeOrdem(lista, sql + QStringLiteral("cprpg.cprpgdvenc asc")),
              u"lista de datas por cprpgdvenc com 05/03/2024 depois de 09/07/2024");
    EXPECT_EQ(ListaForaDeOrdem(lista, sql + QStringLiteral("cprpgdvenc")),
              u"lista de datas ordenada por \"cprpgdvenc\", não pela cprpgdvenc da última à primeira");
    EXPECT_EQ(ListaForaDeOrdem(lista, sql + QStringLiteral("cprpgv desc")),
              u"lista de datas ordenada por \"cprpgv desc\", não pela cprpgdvenc da última à primeira");
    lista.Last();
    lista.Delete();
    EXPECT_EQ(ListaForaDeOrdem(lista, sql + QStringLiteral("cprpgdvenc desc")), QString());
}

// Each rule fails on a screen that breaks it: a date edit whose field reads only "dd/MM/yyyy", a species edit
// declared wider than its column, a section lookup filtered by a column its table lacks, a list titled by its
// column's own name, a message in the database's or the data layer's English.
TEST_F(RegrasDasTelas, EachRuleFailsOnAScreenThatBreaksIt)
{
    QWidget tela;
    tela.setObjectName(QStringLiteral("TelaPlantada"));
    TDataSet dados{TFieldDef(QStringLiteral("par_dt_abertura_sefaz")).DataType(TFieldType::ftDate),
                   TFieldDef(QStringLiteral("opnfesp")).DataType(TFieldType::ftString).Size(6)};
    dados.Open();
    TDataSource fonte(&dados);
    auto* data = new TDBEdit(&fonte, QStringLiteral("par_dt_abertura_sefaz"), &tela);
    data->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d\\d/\\d\\d/\\d{4}")), data));
    auto* especie = new TDBEdit(&fonte, QStringLiteral("opnfesp"), &tela);
    especie->setObjectName(QStringLiteral("DBEditEsp"));
    auto* secao = new QLineEdit(&tela);
    secao->setObjectName(QStringLiteral("EditSecao"));
    auto* botao = new QPushButton(&tela);
    new TCriadorLookup(secao, {new QLineEdit(&tela)}, botao, [](QWidget*, quint8 tipo, QString& sql) {
        if (tipo == 1)
            sql = QStringLiteral("select secpdes from secp where secpcod = :0 and deppcod = 1");
        else if (tipo == 2)
            sql = QStringLiteral("select secpcod, secpdes from secp where secpdes like :0");
    });
    tela.show();
    QApplication::processEvents();
    const QStringList datas = DatasQueRecusamDigitos(&tela);
    ASSERT_EQ(datas.size(), 1);
    EXPECT_TRUE(datas[0].contains(u"01032010")) << datas[0].toStdString();
    const QStringList edits = EditsAlemDaColuna(&tela);
    ASSERT_EQ(edits.size(), 1);
    EXPECT_TRUE(edits[0].startsWith(u"DBEditEsp")) << edits[0].toStdString();
    const QString buscas = BuscasQueFalham(&tela).join(u'\n');
    EXPECT_TRUE(buscas.contains(u"EditSecao pelo código") && buscas.contains(u"deppcod")) << buscas.toStdString();
    EXPECT_TRUE(buscas.contains(u"titulada \"Secpcod\"")) << buscas.toStdString();
    EXPECT_TRUE(TituloDeColuna(QStringLiteral("Cód. Operação"), QStringLiteral("opnfcod")));
    // The date's label says "Dt. de Abertura"; its field has no caption of its own.
    auto* rotulo = new QLabel(QStringLiteral("Dt. de Abertura:"), &tela);
    rotulo->setObjectName(QStringLiteral("Label_DBEditDtAbertura"));
    data->setObjectName(QStringLiteral("DBEditDtAbertura"));
    const QStringList legendas = CamposSemLegenda(&tela);
    ASSERT_EQ(legendas.size(), 1);
    EXPECT_TRUE(legendas[0].contains(u"par_dt_abertura_sefaz")) << legendas[0].toStdString();
    // The walk's raw messages are caught wherever a rule's steps make a screen show them; their Portuguese forms are
    // not.
    for (const char* crua : {"'01032010' is not a valid date and time", "Field 'precopercoutrasdespvenda' cannot be "
                             "modified", "ERROR:  value too long for type character varying(2)",
                             "Ocorreu o seguinte erro: Column \"deppcod\" does not exist",
                             "XML inválido: o texto termina dentro de uma marcaÃ§Ã£o (linha 1)", "Nota nÂº 5",
                             "Aliq. inv\xef\xbf\xbdlida"})
        EXPECT_TRUE(MensagemCrua(QString::fromUtf8(crua))) << crua;
    for (const char* portugues : {"\"01032010\" não é uma data válida para o campo \"Emissão\".",
                                  "O campo \"% Outras Desp. Venda\" não pode ser alterado.",
                                  "O texto informado é maior do que o campo comporta.",
                                  "XML inválido: o texto termina dentro de uma marcação (linha 1)",
                                  "CONFIRMAÇÃO DA NOTA Nº 5 À VISTA"})
        EXPECT_FALSE(MensagemCrua(QString::fromUtf8(portugues))) << portugues;
    for (const auto& [titulo, expressao] : {std::pair{"Cod_Operacao", "opnfcod"}, {"parcnpjcpf", "parcnpjcpf"},
                                           {"Tcbaidoc", "case when tcbaidoc = 'S' then 'BAIXA' end"}, {"", "x"}})
        EXPECT_FALSE(TituloDeColuna(QString::fromUtf8(titulo), QString::fromUtf8(expressao))) << titulo;
}

// The date rule types into plain date edits and date pickers too: it fails on a due date without its mask ("01022027"
// stays so) and on a picker that ignores the digits typed, and passes once the edit has its mask and the picker
// takes them.
TEST_F(RegrasDasTelas, TheDateRuleFailsOnAPlainDateEditAndAPickerThatRefuseDigits)
{
    QWidget tela;
    tela.setObjectName(QStringLiteral("TelaPlantada"));
    auto* layout = new QVBoxLayout(&tela);
    auto* rotulo = new QLabel(QStringLiteral("Vencimento"), &tela);
    rotulo->setObjectName(QStringLiteral("Label_MkVenc"));
    layout->addWidget(rotulo);
    auto* vencimento = new QLineEdit(&tela);
    vencimento->setObjectName(QStringLiteral("MkVenc"));
    layout->addWidget(vencimento);
    auto* seletor = new QDateEdit(QDate(2027, 1, 2), &tela);
    seletor->setObjectName(QStringLiteral("Dtinicio"));
    seletor->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    layout->addWidget(seletor);
    // Digits typed into the picker go nowhere.
    struct TEngoleDigitos : QObject {
        bool eventFilter(QObject*, QEvent* e) override
        {
            static const QRegularExpression digito(QStringLiteral("\\d"));
            return e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->text().contains(digito);
        }
    } engole;
    seletor->installEventFilter(&engole);
    seletor->findChild<QLineEdit*>()->installEventFilter(&engole);
    tela.show();
    QApplication::processEvents();
    const QString falhas = DatasQueRecusamDigitos(&tela).join(u'\n');
    EXPECT_TRUE(falhas.contains(u"MkVenc") && falhas.contains(u"Dtinicio")) << falhas.toStdString();
    vencimento->setProperty("Mascara", QStringLiteral("!99/99/9999;1;_"));
    seletor->removeEventFilter(&engole);
    seletor->findChild<QLineEdit*>()->removeEventFilter(&engole);
    EXPECT_EQ(DatasQueRecusamDigitos(&tela), QStringList());
    EXPECT_EQ(seletor->date(), QDate(2027, 1, 2)); // the rule leaves the picker as it found it
}

// After any refused save a screen saves again, and nothing of the refusal stays stored: over every built screen, a
// new record saved as "Novo" left it.
TEST_F(RegrasDasTelas, EveryRefusedSaveLeavesTheScreenToSaveAgainWithNothingStored)
{
    VigiarEscritas();
    QStringList falhas;
    PercorrerTelas([&](QWidget* tela, const QString& nome) {
        for (const QString& f : GravacoesRecusadas(tela, operador.mensagens))
            falhas << nome + f;
    });
    EXPECT_TRUE(falhas.isEmpty()) << falhas.size() << ":\n" << falhas.join(u'\n').toStdString();
}

// A register whose "Gravar" writes a note beside its record: broken, it takes a refused record up again with Edit()
// and writes the note before its transaction; mended, it takes it up with RetomarEdicao() and writes the note inside
// the transaction.
class TTelaGravacaoPlantada : public QWidget {
public:
    // `dizer`: a save that kept the record says so on the status line; `perguntar`: it asks before saving.
    explicit TTelaGravacaoPlantada(bool consertada, bool dizer = false, bool perguntar = false)
        : m_consertada(consertada), m_dizer(dizer), m_perguntar(perguntar)
    {
        setObjectName(QStringLiteral("TelaPlantada"));
        m_q.Name = QStringLiteral("QueryPlantada");
        m_q.SetCachedUpdates(true);
        m_q.SetUpdateObject(&m_u);
        (new TDBEdit(&m_fonte, QStringLiteral("des"), this))->setObjectName(QStringLiteral("DBEditDes"));
        auto* novo = new QPushButton(QStringLiteral("Novo"), this);
        novo->setObjectName(QStringLiteral("tbNovo"));
        auto* gravar = new QPushButton(QStringLiteral("Gravar"), this);
        gravar->setObjectName(QStringLiteral("tbGravar"));
        QObject::connect(novo, &QPushButton::clicked, this, [this] {
            if (!m_q.Active())
                m_q.Open();
            m_q.Insert();
            m_q[u"cod"].SetValue(1);
        });
        QObject::connect(gravar, &QPushButton::clicked, this, [this] { Gravar(); });
    }

private:
    void Gravar()
    {
        const auto nota = [] { TQuery(QStringLiteral("insert into teste_plantada_nota values (1)")).ExecSQL(); };
        if (m_perguntar && MostrarMensagem(QStringLiteral("Tem certeza que deseja gravar?"), tmConfirmacao) != mrYes)
            return;
        try {
            m_q.Post();
            if (!m_consertada)
                nota();
            dbkuo().StartTransaction();
            if (m_consertada)
                nota();
            m_q.ApplyUpdates();
            dbkuo().Commit();
            m_q.CommitUpdates();
            if (m_dizer)
                AvisarGravacao(this);
        } catch (const std::exception& e) {
            if (dbkuo().InTransaction())
                dbkuo().Rollback();
            m_consertada ? m_q.RetomarEdicao() : m_q.Edit();
            MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        }
    }

    bool m_consertada, m_dizer, m_perguntar;
    TUpdateSQL m_u = TUpdateSQL::Table(QStringLiteral("teste_plantada"), {QStringLiteral("cod")});
    TQuery m_q{"select cod, des from teste_plantada"};
    TDataSource m_fonte{&m_q};
};

// The refused-save rule fails on a register that breaks it: the refused new record back as a stored one, and the
// note its save wrote outside the transaction kept; mended, the register keeps it and saves once the clerk types
// the description.
TEST_F(RegrasDasTelas, TheRefusedSaveRuleFailsOnAScreenThatBreaksIt)
{
    TQuery(QStringLiteral("create table teste_plantada (cod integer primary key, des varchar(10) not null); "
                          "create table teste_plantada_nota (cod integer)"))
        .ExecSQL();
    VigiarEscritas();
    {
        TTelaGravacaoPlantada tela(false);
        tela.show();
        QApplication::processEvents();
        const QString falhas = GravacoesRecusadas(&tela, operador.mensagens).join(u'\n');
        EXPECT_TRUE(falhas.contains(u"QueryPlantada: depois da recusa") && falhas.contains(u"voltou como gravado"))
            << falhas.toStdString();
        EXPECT_TRUE(falhas.contains(u"deixou gravado em teste_plantada_nota")) << falhas.toStdString();
    }
    TQuery(QStringLiteral("delete from teste_plantada_nota")).ExecSQL();
    TTelaGravacaoPlantada tela(true);
    tela.show();
    QApplication::processEvents();
    EXPECT_EQ(GravacoesRecusadas(&tela, operador.mensagens), QStringList());
    Clicar(&tela, "tbNovo");
    Digitar(&tela, "DBEditDes", QStringLiteral("CAIXA"));
    Clicar(&tela, "tbGravar");
    EXPECT_EQ(valor(QStringLiteral("select cod, des from teste_plantada")), "1,CAIXA")
        << operador.mensagens.join(u" / ").toStdString();
    EXPECT_EQ(valor(QStringLiteral("select count(*) from teste_plantada_nota")), "1");
}

// The registers the saves whose record is their own are typed on: a supplier, a client of a representative with
// its collection type, a sale operation, a plan and a product priced in a book, with its stock; and the client's
// order waiting for approval, with its line.
void CadastrosDasGravacoes()
{
    TQuery(QStringLiteral(
               "insert into par (parcod, pardes, parfan, parcnpjcpf) values (950, 'CARLOS REPRESENTANTE', 'CARLOS', ''), "
               "  (951, 'MERCADO BOA VISTA LTDA', 'BOA VISTA', '11222333000181'), "
               "  (952, 'ATACADO FORNECEDOR LTDA', 'ATACADO', '11444777000161');"
               "insert into rca (rcaparcod) values (950);"
               "insert into forn (forparcod) values (952);"
               "insert into cli (cliparcod, clilim, clircaparcod) values (951, 5000, 950);"
               "insert into opnf (opnfcod, opnfdes, opnfsta, opnftopnfcod) values (950, 'VENDA', 'G', 'VE');"
               "insert into eol (eolempparcod, eolopnfcod) values (1, 950);"
               "insert into plpg (plpgcod, plpgdes, plpgcondicao, plpgnumparc, plpgpzmedio, plpgdisp) values "
               "  (950, '30 DIAS', '30', 1, 30, 'S');"
               "insert into tc (tccod, tcdes, tcpzmediomin, tcpzmediomax) values (950, 'BOLETO 30', 0, 90);"
               "insert into clitc (clitccliparcod, clitctccod, clitcseq) values (951, 950, 1);"
               "insert into lp (lpcod, lpdes, lpempparcod) values (950, 'LIVRO', 1); "
               "update cli set clilpcod = 950 where cliparcod = 951;"
               "insert into marcas (marcascod, marcasdes) values (950, 'MARCA');"
               "insert into depp (deppcod, deppdes) values (950, 'MERCEARIA');"
               "insert into unidade (uncod, undes) values ('CX', 'CAIXA') on conflict do nothing;"
               "insert into pro (procod, prodes, proref, promarcascod, prodeppcod, proncm, proembmaster) values "
               "  (950, 'ARROZ', 'R-950', 950, 950, '10063021', 12);"
               "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uveun, uvemult, uvessegcod, uvedispven) values "
               "  (9500, 950, 'P', 'CAIXA', 'CX', 1, 3, 'S');"
               "insert into est (estempparcod, estprocod, estqtde, estcstpiscofinscod) values (1, 950, 10, '01');"
               "insert into fpe (fpeempparcod, fpeprocod, fpeforparcod, fpetipo) values (1, 950, 952, 'P');"
               "insert into preco (precolpcod, precoprocod, precovlvendaatual, precodesc) values (950, 950, 10, 5);"
               "insert into pv (pvcod, pvnumped, pvempparcod, pvsta, pvsit, pvcanal, pvcliparcod, pvcadusuparcod, "
               "  pvcadhorario, pvrcaparcod, pvopnfcod, pvplpgcod, pvtccod, pvvltotal, pvdtprog) values "
               "  (950, 950, 1, 'AP', 'BLOQUEADO', 'TL', 951, 2, now(), 950, 950, 950, 950, 20, now());"
               "insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviseq, pviqtde, pviuvemult, pvivv) values "
               "  (950, 1, 950, 1, 2, 1, 10)"))
        .ExecSQL();
}

// Every save that kept its record says so: over every built screen, a new record with sample values saved, the
// record a screen without "Novo" opened with saved again, and each screen whose save is its own brought by the
// clerk's steps to a record it keeps (the purchase order, the pricing, the sales order) - each of these reached.
TEST_F(RegrasDasTelas, EverySaveThatKeptItsRecordSaysSo)
{
    CadastrosDasGravacoes();
    VigiarEscritas();
    const std::map<QString, std::function<bool(QWidget*)>> proprias{
        {QStringLiteral("TFormPedCompra"),
         [&](QWidget* tela) {
             Clicar(tela, "tbNovo");
             const bool comItem = DigitarPedidoCompra(operador, static_cast<TFormPedCompra*>(tela),
                                                      {QStringLiteral("952"), QStringLiteral("11"), QStringLiteral("950")}, 950);
             operador.recusar << QStringLiteral("O campo \"Representante\" não foi preenchido.");
             return comItem;
         }},
        {QStringLiteral("TFormPreco"),
         [&](QWidget* tela) {
             auto* f = static_cast<TFormPreco*>(tela);
             Digitar(f, "EditLPCod", QStringLiteral("950"));
             Componente(f, "EditProCod")->setFocus();
             Clicar(f, "bbSel");
             Clicar(f, "tbAlterar");
             if (!f->QueryPro.Active() || f->QueryPro.RecordCount() != 1)
                 return false;
             cenario::Coluna(f->DBGrid2, "precovlvendaatual");
             operador.textos << QStringLiteral("25,90");
             cenario::Tecla(f, "DBGrid2", Qt::Key_F9);
             cenario::Tecla(f, "DBGrid2", Qt::Key_F3);
             return true;
         }},
        {QStringLiteral("TFormPV"),
         [&](QWidget* tela) {
             auto* f = static_cast<TFormPV*>(tela);
             f->QueryPV.Open(QVariantList{950, 1});
             Clicar(f, "tbAlterar");
             return f->QueryPV.IsEditing();
         }},
    };
    QStringList falhas;
    QSet<QString> alcancadas;
    PercorrerTelas([&](QWidget* tela, const QString& nome) {
        const QString classe = tela->property("ClasseTela").toString();
        const auto propria = proprias.find(classe);
        bool gravou = false;
        for (const QString& f : GravacoesMudas(tela, operador.mensagens,
                                               propria != proprias.end() ? propria->second
                                                                         : std::function<bool(QWidget*)>(),
                                               &gravou))
            falhas << nome + f;
        // The record shown again after its save: its names from their start, the focus colour only where the
        // focus is.
        if (gravou)
            for (const QString& f : TextosMostradosSemInicio(tela) + CoresDeFocoForaDoFoco(tela))
                falhas << nome + QStringLiteral("depois de gravar: ") + f;
        operador.recusar.clear();
        operador.textos.clear();
        if (gravou)
            alcancadas << classe;
    });
    EXPECT_TRUE(falhas.isEmpty()) << falhas.size() << ":\n" << falhas.join(u'\n').toStdString();
    for (const QString& classe : {QStringLiteral("TFormConf"), QStringLiteral("TFormPedCompra"),
                                  QStringLiteral("TFormPreco"), QStringLiteral("TFormPV")})
        EXPECT_TRUE(alcancadas.contains(classe)) << classe.toStdString() << ": nenhuma gravação alcançada";
}

// The silent-save rule fails on a register that keeps its record without a word, and on one whose only words are
// the question before saving; it passes once the save says so on its status line.
TEST_F(RegrasDasTelas, TheSilentSaveRuleFailsOnAScreenThatSavesWithoutAWord)
{
    TQuery(QStringLiteral("create table teste_plantada (cod integer primary key, des varchar(10) not null); "
                          "create table teste_plantada_nota (cod integer)"))
        .ExecSQL();
    VigiarEscritas();
    for (const bool perguntar : {false, true}) {
        TTelaGravacaoPlantada tela(true, false, perguntar);
        tela.show();
        QApplication::processEvents();
        bool gravou = false;
        const QStringList falhas = GravacoesMudas(&tela, operador.mensagens, {}, &gravou);
        EXPECT_TRUE(gravou);
        ASSERT_EQ(falhas.size(), 1);
        EXPECT_TRUE(falhas[0].contains(u"gravou em teste_plantada, teste_plantada_nota sem dizer nada"))
            << falhas[0].toStdString();
        EXPECT_EQ(falhas[0].contains(u"só perguntou \"Tem certeza que deseja gravar?\""), perguntar)
            << falhas[0].toStdString();
        TQuery(QStringLiteral("delete from teste_plantada; delete from teste_plantada_nota")).ExecSQL();
    }
    auto* tela = new TTelaGravacaoPlantada(true, true, true);
    auto* barra = new TBarraStatus(tela, {150, 150});
    barra->setObjectName(QStringLiteral("StatusBar1"));
    tela->show();
    QApplication::processEvents();
    EXPECT_EQ(GravacoesMudas(tela, operador.mensagens), QStringList());
    EXPECT_EQ(barra->TextoPainel(0), u"Registro gravado.");
    delete tela;
}

// The places of the walk, with the clerk's keystrokes: the client's opening date and the goods entry's issue date
// typed as digits alone, a four-letter species typed on an operation.
TEST_F(RegrasDasTelas, TheWalksPlacesTakeWhatTheClerkTypes)
{
    {
        auto* f = Rotina<TFormCli>("formcli");
        Clicar(f, "tbNovo");
        Digitar(f, "DBEditDtAbertura", QStringLiteral("01032010"));
        QTest::keyClick(Componente<QWidget>(f, "DBEditDtAbertura"), Qt::Key_Tab); // on to the next field
        EXPECT_EQ(Componente<TDBEdit>(f, "DBEditDtAbertura")->Field()->AsDate(), QDate(2010, 3, 1))
            << operador.mensagens.join(u" / ").toStdString();
        EXPECT_EQ(Componente<TDBEdit>(f, "DBEditDtAbertura")->text(), u"01/03/2010");
    }
    {
        auto* f = Rotina<TFormOpNF>("formopnf");
        Clicar(f, "tbNovo");
        Digitar(f, "DBEditEsp", QStringLiteral("NFCEX"));
        QTest::keyClick(Componente<QWidget>(f, "DBEditEsp"), Qt::Key_Tab); // on to the next field
        EXPECT_EQ(Componente<TDBEdit>(f, "DBEditEsp")->text(), u"NFCE");
    }
    operador.mensagens.clear();
    {
        auto* f = Rotina<TFormNF>("formnf");
        Clicar(f, "tbNovo");
        Digitar(f, "DBEdit6", QStringLiteral("01032010"));
        QTest::keyClick(Componente<QWidget>(f, "DBEdit6"), Qt::Key_Tab); // on to the next field
        EXPECT_EQ(Componente<TDBEdit>(f, "DBEdit6")->Field()->AsDate(), QDate(2010, 3, 1))
            << operador.mensagens.join(u" / ").toStdString();
    }
}

// Every print says what it wrote and where, or why it wrote nothing: over every built screen, each print button
// clicked on the screen as it opens on the new installation (the desktop folder the test's own).
TEST_F(RegrasDasTelas, EveryPrintSaysWhatItWroteAndWhereOrWhyNothing)
{
    TEnderecosAbertos enderecos;
    const QStringList esquemas{QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("file")};
    for (const QString& e : esquemas)
        QDesktopServices::setUrlHandler(e, &enderecos, "Abrir");
    const QByteArray home = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(pasta()));
    const auto ditos = [&] { return operador.mensagens.size() + enderecos.abertos.size(); };
    QStringList falhas;
    PercorrerTelas([&](QWidget* tela, const QString& nome) {
        for (const QString& f : ImpressoesMudas(tela, ditos))
            falhas << nome + f;
    });
    qputenv("HOME", home);
    for (const QString& e : esquemas)
        QDesktopServices::unsetUrlHandler(e);
    EXPECT_TRUE(falhas.isEmpty()) << falhas.size() << ":\n" << falhas.join(u'\n').toStdString();
}

// The print rule fails on a screen whose "Imprimir" writes its file without a word; the notice of the file written
// mends it.
TEST_F(RegrasDasTelas, ThePrintRuleFailsOnAScreenThatPrintsInSilence)
{
    QWidget tela;
    tela.setObjectName(QStringLiteral("TelaPlantada"));
    auto* imprimir = new QPushButton(QStringLiteral("Imprimir"), &tela);
    imprimir->setObjectName(QStringLiteral("tbImprimir"));
    bool avisar = false;
    const QString arquivo = pasta() + QStringLiteral("/plantada.txt");
    QObject::connect(imprimir, &QPushButton::clicked, &tela, [&] {
        QFile f(arquivo);
        if (f.open(QIODevice::WriteOnly))
            f.write("impresso\r\n");
        if (avisar)
            AvisarSaida(AvisoArquivoGravado(arquivo));
    });
    tela.show();
    QApplication::processEvents();
    const auto ditos = [&] { return operador.mensagens.size(); };
    const QStringList falhas = ImpressoesMudas(&tela, ditos);
    ASSERT_EQ(falhas.size(), 1);
    EXPECT_TRUE(falhas[0].startsWith(u"tbImprimir (\"Imprimir\"): imprimiu sem dizer")) << falhas[0].toStdString();
    avisar = true;
    EXPECT_EQ(ImpressoesMudas(&tela, ditos), QStringList());
}

// The search mode rule fails on a screen whose mode button starts where another search left it ("Ref.") or shows
// the mode without saying it whole; a button showing the product code with its hint keeps it.
TEST_F(RegrasDasTelas, TheSearchModeRuleFailsOnAScreenThatStartsElsewhere)
{
    QWidget tela;
    tela.setObjectName(QStringLiteral("TelaPlantada"));
    auto* modo = new QToolButton(&tela);
    modo->setObjectName(QStringLiteral("bbPro"));
    MostrarModoBuscaProduto(modo, QStringLiteral("Ref."));
    auto* mudo = new QToolButton(&tela);
    mudo->setObjectName(QStringLiteral("bbModo"));
    mudo->setText(QStringLiteral("Pro."));
    tela.show();
    QApplication::processEvents();
    const QString falhas = ModosBuscaForaDoPadrao(&tela).join(u'\n');
    EXPECT_TRUE(falhas.contains(u"bbPro começa em \"Ref.\"")) << falhas.toStdString();
    EXPECT_TRUE(falhas.contains(u"bbModo não diz o modo por inteiro")) << falhas.toStdString();
    MostrarModoBuscaProduto(modo, QStringLiteral("Pro."));
    MostrarModoBuscaProduto(mudo, QStringLiteral("Pro."));
    EXPECT_EQ(ModosBuscaForaDoPadrao(&tela), QStringList());
}

// The walk's refused operation, with the clerk's keystrokes: typed with a code the installation already holds, it is
// refused; the code mended, the same screen saves it once, with its layout, and nothing of the refusal stays.
TEST_F(RegrasDasTelas, AnOperationRefusedForItsCodeIsSavedOnceTheCodeIsMended)
{
    auto* f = Rotina<TFormOpNF>("formopnf");
    Clicar(f, "tbNovo");
    DigitarOperacaoCompra(f, QStringLiteral("10"));
    operador.mensagens.clear();
    Clicar(f, "tbGravar");
    ASSERT_TRUE(f->QueryCadastro.IsEditing()) << operador.mensagens.join(u" / ").toStdString();
    const QString recusa = operador.mensagens.join(u" / ");
    EXPECT_TRUE(recusa.contains(u"já cadastrado")) << recusa.toStdString();
    Digitar(f, "DBEditCod", QStringLiteral("20"));
    GRAVAR(f, f->QueryCadastro, "operação com o código corrigido");
    EXPECT_EQ(valor(QStringLiteral("select opnfcod, eollaycod from opnf left join eol on eolopnfcod = opnfcod "
                                   "where opnfdes = 'COMPRA PARA REVENDA'")),
              "20,55");
    EXPECT_EQ(valor(QStringLiteral("select opnfdes, count(eolopnfcod) from opnf left join eol on eolopnfcod = opnfcod "
                                   "where opnfcod = 10 group by 1")),
              "VENDA DE MERCADORIA,1");
}

// Where a window stands on its display: '' when its frame (counted at least as the usual one) starts inside the
// display's free area, title bar in reach, and ends inside it in each direction it fits (its size against a
// 1366x768 display is ForaDaTela's; the test platform's display may be smaller), else where it stands.
QString ForaDoDisplay(QWidget* janela)
{
    const QScreen* tela = janela->screen() ? janela->screen() : QGuiApplication::primaryScreen();
    const QRect area = tela->availableGeometry();
    const QRect ocupa(janela->pos(), janela->size() + (janela->frameGeometry().size() - janela->size())
                                                           .expandedTo(QSize(8, 35)));
    const bool dentro = ocupa.left() >= area.left() && ocupa.top() >= area.top()
                        && (ocupa.width() > area.width() || ocupa.right() <= area.right())
                        && (ocupa.height() > area.height() || ocupa.bottom() <= area.bottom());
    if (dentro)
        return {};
    return QStringLiteral("em %1,%2 (%3x%4) fora de %5,%6 (%7x%8)")
        .arg(ocupa.x()).arg(ocupa.y()).arg(ocupa.width()).arg(ocupa.height())
        .arg(area.x()).arg(area.y()).arg(area.width()).arg(area.height());
}

// Every dialog the screens open, and the message box with a long text, opens whole inside the display even when
// its code places it where it would not fit (centred over a taller window: above the top; beside a field at the
// edge: past the bottom right); the check fails on a window moved there without being shown again.
TEST_F(RegrasDasTelas, EveryDialogOpensWholeInsideTheDisplay)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint lugares[] = {QPoint(area.left() + 40, area.top() - 200), QPoint(area.right() - 60, area.bottom() - 40)};
    QStringList falhas;
    auto conferir = [&](QWidget* d, const QString& nome) {
        for (const QPoint& lugar : lugares) {
            d->hide();
            d->move(lugar);
            d->show();
            QApplication::processEvents();
            if (const QString f = ForaDoDisplay(d); !f.isEmpty())
                falhas << nome + QStringLiteral(": ") + f;
        }
    };
    for (const auto& [classe, criar] : DialogosDasTelas()) {
        QPointer<QWidget> d = criar();
        conferir(d, QString::fromLatin1(classe));
        delete d.data();
    }
    {
        TFormMens caixa;
        caixa.PrepararMensagem(QStringLiteral("Uma mensagem longa. ").repeated(80), tmAdvertencia);
        conferir(&caixa, QStringLiteral("TFormMens"));
    }
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join(u'\n').toStdString();

    // The planted fault: moved above the top after it was shown, nothing puts it back.
    QDialog plantado;
    plantado.resize(300, 200);
    plantado.show();
    QApplication::processEvents();
    plantado.move(area.left() + 10, area.top() - 150);
    EXPECT_FALSE(ForaDoDisplay(&plantado).isEmpty());
}



// The lists a new installation opens empty say why and what to do: the approval list, where orders are saved
// approved (the company's statuses and the two settings, where they are); the finalisation's cash desks and the basket
// order's basket models, none registered yet (where they are registered).
TEST_F(CaminhoPrincipalTest, TheEmptyListsOfANewInstallationSayWhy)
{
    {
        auto* f = Rotina<TFormPVAprov>("formpvaprov");
        QString dito;
        operador.janelas.insert(QStringLiteral("FormL2"), [&](QWidget& w) {
            auto& l = static_cast<TFormL2&>(w);
            l.show();
            QApplication::processEvents();
            EXPECT_TRUE(l.QueryLoc.IsEmpty());
            dito = l.LabelVazia->isVisible() ? l.LabelVazia->text() : QString();
            FotografarTela(&l, {.Textos = {{"LabelVazia", dito}}, .Arquivo = "aprovacao-lista-vazia.png"});
            return int(mrCancel);
        });
        Clicar(f, "tbBuscar");
        operador.janelas.remove(QStringLiteral("FormL2"));
        EXPECT_EQ(dito, u"Listagem vazia! Nenhum pedido da empresa está nos status 'AP', os que esta lista mostra "
                        u"(\"Status dos Pedidos disponíveis\"). Os pedidos são gravados já aprovados: \"Submete Pedido "
                        u"de Venda a Aprovação\" e \"Inicia o pedido em ORÇAMENTO\" estão desmarcados, e só espera aqui o "
                        u"pedido gravado como \"Orçamento\". Essas opções ficam em Cadastros > Configurações do "
                        u"Sistema, atalho 2, aba \"Pedido de Venda\".");
        f->close();
    }
    {
        auto* f = Rotina<TFormEf>("formef");
        operador.mensagens.clear();
        Clicar(f, "bbCx");
        EXPECT_EQ(operador.mensagens, QStringList{QStringLiteral("Listagem vazia! Nenhum registro de \"Caixa\" "
                                                                 "cadastrado ainda: cadastre-o em Caixa > Caixas/Bancos, "
                                                                 "atalho 232.")});
        if (!operador.mensagens.isEmpty())
            FotografarMensagem(operador.mensagens.first(), "efetivacao-caixas-vazia.png");
        f->close();
    }
    {
        auto* f = Rotina<TFormPVCB>("formpvcb");
        operador.mensagens.clear();
        operador.janelas.insert(QStringLiteral("FrmAddCesta"), [](QWidget& w) {
            cenario::Mostrar(&w);
            Clicar(&w, "bbCesta");
            return int(mrCancel);
        });
        Clicar(f, "sbCesta");
        operador.janelas.remove(QStringLiteral("FrmAddCesta"));
        EXPECT_EQ(operador.mensagens, (QStringList{QStringLiteral("[FrmAddCesta]"),
                                                   QStringLiteral("Listagem vazia! Nenhum registro de \"Cesta\" "
                                                                  "cadastrado ainda: cadastre-o em Produtos > Cesta "
                                                                  "Básica, atalho 20.")}));
        if (operador.mensagens.size() == 2)
            FotografarMensagem(operador.mensagens.last(), "cesta-modelos-vazia.png");
        f->close();
    }
}

// The routines of a new installation let the clerk go and say what to set: the channel price update (35) and the
// promissory notes (184) close on Esc at once, and the notes ask only once a filter was typed; the query tool (393)
// closes on Esc from its text; the coupon cancellation (121) says where the fiscal printer's port is given; the
// NF-e issuer (189) is named as the clerk knows it; the coupon starts without the login's employee as R.C.A.; the
// payroll's free months read the latest first, every month's years too once sorted by the month.
TEST_F(CaminhoPrincipalTest, TheRoutinesLetTheClerkGoAndSayWhatToSet)
{
    const auto fechada = [](QPointer<QWidget>& w) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return w.isNull() || !w->isVisible();
    };
    for (const char* chave : {"formatupre", "formimprpromissoria"}) {
        QPointer<QWidget> f = Rotina(chave);
        operador.mensagens.clear();
        QTest::keyClick(f, Qt::Key_Escape);
        EXPECT_TRUE(fechada(f)) << chave;
        EXPECT_EQ(operador.mensagens, QStringList()) << chave << ": nothing was typed";
    }
    {
        auto* f = Rotina<TFormImprPromissoria>("formimprpromissoria");
        QPointer<QWidget> tela = f;
        f->Editnfnum->setFocus();
        QTest::keyClicks(f->Editnfnum, QStringLiteral("15"));
        operador.recusar << QStringLiteral("Deseja realmente cancelar essa operação?");
        operador.mensagens.clear();
        QTest::keyClick(f, Qt::Key_Escape);
        operador.recusar.clear();
        EXPECT_EQ(operador.mensagens, QStringList{QStringLiteral("Deseja realmente cancelar essa operação?")});
        EXPECT_FALSE(fechada(tela)) << "answered No";
        f->close();
    }
    {
        auto* f = Rotina<TFormValidaQuery>("formvalidaquery");
        QPointer<QWidget> tela = f;
        f->Memo1->setFocus();
        QTest::keyClicks(f->Memo1, QStringLiteral("select 1"));
        QTest::keyClick(f->Memo1, Qt::Key_Escape);
        EXPECT_TRUE(fechada(tela));
    }
    {
        QString caixa;
        operador.janelas.insert(QStringLiteral("MensagemImpressoraFiscal"), [&](QWidget& w) {
            auto& m = static_cast<QMessageBox&>(w);
            m.show();
            QApplication::processEvents();
            caixa = m.text();
            FotografarTela(&m, {.Textos = {{"qt_msgbox_label", caixa}}, .Arquivo = "cancelar-cupom-porta.png"});
            return int(QMessageBox::Ok);
        });
        auto* f = Rotina<TFormCancelaCupomECF>("formcancelarcupom");
        operador.janelas.remove(QStringLiteral("MensagemImpressoraFiscal"));
        EXPECT_EQ(caixa, u"Erro de Comunicação !\nA porta da impressora fiscal não está configurada (BemaFI32.ini).\n"
                         u"Informe a porta em Pedidos > Utilitário ECF, atalho 136, campo \"Porta\": a primeira operação "
                         u"do utilitário com a impressora a grava no BemaFI32.ini.");
        f->close();
    }
    {
        LimparAvisosSaida();
        Escolher("nfe");
        const QString aviso = QStringLiteral("Nada foi aberto: o emissor de NF-e (Nota Fiscal Eletrônica), o programa "
                                             "\"nfe40\", não foi encontrado ou não pôde ser iniciado na pasta %1.")
                                  .arg(QDir::toNativeSeparators(pasta()));
        EXPECT_EQ(AvisosSaida(), QStringList{aviso});
        EXPECT_EQ(AvisoCortado(), QStringList());
        if (auto* faixa = qobject_cast<QLabel*>(AvisoSaidaVisivel()))
            FotografarTela(faixa, {.Textos = {{"AvisoSaida", faixa->text()}}, .Arquivo = "nfe-emissor-ausente.png"});
        LimparAvisosSaida();
    }
    {
        auto* f = Rotina<TFormECF>("formecf");
        Clicar(f, "tbNovo");
        EXPECT_EQ(f->QueryPV[u"pvparcod"].AsInteger(), 0) << "the support login's employee is no R.C.A.";
        EXPECT_EQ(Componente<QLineEdit>(f, "EditRCADes")->text(), QString());
        FotografarTela(f, {.Abas = "PageControl1", .Aba = 0,
                           .Textos = {{"DBEdit1", QString()}, {"EditOPNFDes", Componente<QLineEdit>(f, "EditOPNFDes")->text()}},
                           .Arquivo = "cupom-rca-inicial.png"});
        f->QueryPV.Cancel();
        f->close();
    }
    {
        auto* f = Rotina<TFormFolhaPagamento>("formfolhapagamento");
        const int proximo = QDate::currentDate().year() + 1;
        QStringList primeiros;
        operador.janelas.insert(QStringLiteral("FormL"), [&](QWidget& w) {
            auto& l = static_cast<TFormL&>(w);
            cenario::Mostrar(&l);
            for (int c = 0; c < l.DBGridB->ColumnCount(); ++c)
                if (l.DBGridB->Columns(c)->FieldName == QLatin1String("mes"))
                    l.DBGridB->ClicarTitulo(c);
            l.QueryLoc.First();
            for (int i = 0; i < 3 && !l.QueryLoc.Eof(); ++i, l.QueryLoc.Next())
                primeiros << l.QueryLoc[u"cod"].AsString();
            FotografarTela(&l, {.Textos = {{"DBGridB[0,0]", QStringLiteral("%1 - 14").arg(proximo)},
                                           {"DBGridB[1,0]", QStringLiteral("%1 - 14").arg(proximo - 1)}},
                                .Arquivo = "folha-meses-livres.png"});
            return int(mrCancel);
        });
        Clicar(f, "tbNovo");
        operador.janelas.remove(QStringLiteral("FormL"));
        EXPECT_EQ(primeiros, (QStringList{QStringLiteral("%1 - 14").arg(proximo), QStringLiteral("%1 - 14").arg(proximo - 1),
                                          QStringLiteral("%1 - 14").arg(proximo - 2)}));
        f->close();
    }
}

} // namespace
} // namespace tavoren::test

#include "CaminhoPrincipalTest.moc"
