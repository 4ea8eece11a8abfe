#include "UnFormAdmCarteira.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/routines/EventosExportacao.h"
#include "framework/routines/FormExportaArq.h"
#include "framework/search/UnCriadorLookup.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTeclado.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/FormAguarde.h"
#include "reports/UnRelatorioJasper.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QProgressBar>
#include <QTabWidget>
#include <QToolButton>

namespace tavoren {

namespace {

int opcao(const QWidget* grupo)
{
    return grupo->property("ItemIndex").toInt();
}

void escolher(QWidget* grupo, int indice)
{
    if (auto* b = grupo->findChild<QAbstractButton*>(grupo->objectName() + QStringLiteral("_") + QString::number(indice)))
        b->setChecked(true);
}

// A code typed (digits only); 0 when empty.
int codigo(const QLineEdit* e)
{
    return e->text().trimmed().toInt();
}

// A number typed with a decimal comma; -1 when nothing is typed.
double numero(const QLineEdit* e)
{
    QString t = e->text().trimmed();
    if (t.isEmpty())
        return -1;
    t.remove(u'.').replace(u',', u'.');
    return t.toDouble();
}

void faixa(const QComboBox* c, const QLineEdit* a, const QLineEdit* b, double& minimo, double& maximo)
{
    minimo = maximo = -1;
    switch (c->currentIndex()) {
    case 0: minimo = numero(a); break;
    case 1: maximo = numero(a); break;
    case 2: minimo = numero(a), maximo = numero(b); break;
    default: break;
    }
}

} // namespace

TFormAdmCarteira::TFormAdmCarteira(QWidget* parent)
    : TFormBase(parent), DsCli(&QueryCli, false), DsVendedores(&QueryVendedores, false)
{
    QueryCli.Name = QStringLiteral("QueryCli");
    QueryVendedores.Name = QStringLiteral("QueryVendedores");
    QueryVendedores.SetSQL(QStringLiteral(
        "select cast('PRINCIPAL' as varchar(15)) as classificacao, parcod, cast(pardes as varchar(80)) as pardes "
        "from cli join par on parcod = clircaparcod where cliparcod = :0 "
        "union all select cast('ALTERNATIVO' as varchar(15)), parcod, cast(pardes as varchar(80)) from clirca "
        "join par on parcod = clircarcaparcod where clircacliparcod = :1"));
    // The marks live only in the screen's copy of the result.
    QueryCli.SetFieldDefs({TFieldDef("chk").InternalCalc(TFieldType::ftString, 1)});
    QueryCli.DeclararDinheiro({QStringLiteral("clilim"), QStringLiteral("acumulado"), QStringLiteral("med_venda"),
                               QStringLiteral("uc_venda"), QStringLiteral("vp_venda")});
    Componentes.Construir(AreaCliente(), DeclaracaoFormAdmCarteira(),
                          {{"clientes", &DsCli}, {"vendedores", &DsVendedores}});

    escolher(RGEndereco, 0);
    for (QComboBox* c : {ComboSituacao, ComboTipoPessoa, ComboSemVenda, ComboAnimais, ComboCompra, ComboBusca})
        c->setCurrentIndex(0);
    ComboOrdem->setCurrentIndex(1);
    CheckCrescente->setChecked(true);
    EditLimite->setText(QStringLiteral("1000"));
    const QDate hoje = ObterDataHoraServidor().date();
    DataIni->setDate(hoje);
    DataFim->setDate(hoje);
    tbExportar->setEnabled(false);
    ProgressBar1->setVisible(false);

    for (QLineEdit* e : {EditFLoc, EditFRota, EditFArea, EditFSup, EditFRCA, EditFRCAAlt, EditFMun, EditFRamo, EditFGrupo,
                         EditFCli, EditFProm, EditFLP, EditFCart, EditAnimais1, EditAnimais2, EditLimite})
        if (!TEventosControle::TemOnKeyPress(e))
            TEventosControle::De(e)->OnKeyPress = [](QWidget*, QChar& k) { FiltrarTeclaNumerica(k); };
    for (QLineEdit* e : {EditCompra1, EditCompra2, EditValorMinBol, EditValorMinPed, EditLimiteCred, EditPercBonif})
        TEventosControle::De(e)->OnKeyPress = [e](QWidget*, QChar& k) { FiltrarTeclaDecimal(k, e->text()); };
    TEventosControle::De(EditFUF)->OnKeyPress = [](QWidget*, QChar& k) {
        FiltrarTeclaLetra(k);
        k = k.toUpper();
    };
    // The municipality and the book to apply are looked for in the filter's state.
    for (QLineEdit* e : {EditFMun, EditALP})
        if (auto* l = e->findChild<TCriadorLookup*>())
            l->ValoresTela = [this] { return QVariantList{EditFUF->text().trimmed().toUpper()}; };
    // Without that state there is no book to list: the filter's state is asked for first.
    if (auto* l = EditALP->findChild<TCriadorLookup*>())
        l->AntesDaLista = [this] {
            if (!EditFUF->text().trimmed().isEmpty())
                return true;
            PageControl1->setCurrentIndex(0);
            EditFUF->setFocus();
            MostrarMensagem(QStringLiteral("Para aplicar livro de preços informe a UF no Filtro de Clientes"),
                            tmAdvertencia);
            return false;
        };

    QueryCli.AfterScroll = [this](TDataSet& d) {
        QueryVendedores.Close();
        if (d.Active() && !d.IsEmpty())
            QueryVendedores.Open(QVariantList{d[u"cliparcod"].AsInteger(), d[u"cliparcod"].AsInteger()});
    };
    DBGridCli->OnDblClick = [this](TDBGrid&) { AlternarMarca(); };
    DBGridCli->OnTitleClick = [this](TDBGrid&, TColumn& c) { DBGridCliTitleClick(c); };
    TEventosControle::De(DBGridCli)->OnKeyPress = [this](QWidget*, QChar& k) {
        if (k == u' ') {
            AlternarMarca();
            k = QChar();
        }
    };
    AtualizarFaixas();
    PageControl1->setCurrentIndex(0);
}

TFormAdmCarteira::~TFormAdmCarteira() = default;

void TFormAdmCarteira::FormShow()
{
    TFormBase::FormShow();
    PrepararTela(this);
    PageControl1->setCurrentIndex(0);
}

void TFormAdmCarteira::FormClose(TCloseAction& Action)
{
    QueryVendedores.Close();
    QueryCli.Close();
    TFormBase::FormClose(Action);
}

void TFormAdmCarteira::AtualizarFaixas()
{
    const bool animais = ComboAnimais->currentIndex() == 2, compra = ComboCompra->currentIndex() == 2;
    EditAnimais2->setVisible(animais);
    Componentes.Controle(QStringLiteral("LabelAnimaisE"))->setVisible(animais);
    EditCompra2->setVisible(compra);
    Componentes.Controle(QStringLiteral("LabelCompraE"))->setVisible(compra);
}

TFiltroCarteira TFormAdmCarteira::Filtro() const
{
    TFiltroCarteira f;
    f.Inicio = DataIni->date();
    f.Fim = DataFim->date();
    f.QualquerData = CheckQualquerData->isChecked();
    f.Situacao = ComboSituacao->currentText();
    f.Localidade = codigo(EditFLoc);
    f.AreaVenda = codigo(EditFArea);
    f.LivroPrecos = codigo(EditFLP);
    f.Supervisor = codigo(EditFSup);
    f.Vendedor = codigo(EditFRCA);
    f.VendedorAlternativo = codigo(EditFRCAAlt);
    f.UF = EditFUF->text().trimmed().toUpper();
    f.Municipio = codigo(EditFMun);
    f.MunicipioEntrega = opcao(RGEndereco) == 1;
    f.Ramo = codigo(EditFRamo);
    f.Grupo = codigo(EditFGrupo);
    f.Promotor = codigo(EditFProm);
    f.Cliente = codigo(EditFCli);
    f.Carteira = codigo(EditFCart);
    faixa(ComboAnimais, EditAnimais1, EditAnimais2, f.AnimaisMin, f.AnimaisMax);
    faixa(ComboCompra, EditCompra1, EditCompra2, f.CompraMin, f.CompraMax);
    f.Busca = EditBusca->text();
    f.BuscaCampo = ComboBusca->currentText();
    f.TipoPessoa = ComboTipoPessoa->currentIndex() > 0 ? ComboTipoPessoa->currentText() : QString();
    f.SemVenda = ComboSemVenda->currentText();
    f.Ordem = ComboOrdem->currentText();
    f.Crescente = CheckCrescente->isChecked();
    f.Limite = EditLimite->text().trimmed().toInt();
    return f;
}

TAplicacaoCarteira TFormAdmCarteira::Valores() const
{
    const auto valor = [](const QLineEdit* e) { return qMax(0.0, numero(e)); };
    TAplicacaoCarteira v;
    v.Localidade = codigo(EditALoc);
    v.AreaVenda = codigo(EditAArea);
    v.Vendedor = codigo(EditARCA);
    v.Grupo = codigo(EditAGrupo);
    v.Ramo = codigo(EditARamo);
    v.Promotor = codigo(EditAProm);
    v.Carteira = codigo(EditACart);
    v.ValorMinBoleto = valor(EditValorMinBol);
    v.ValorMinPedido = valor(EditValorMinPed);
    v.Limite = valor(EditLimiteCred);
    v.PercBonifTroca = valor(EditPercBonif);
    v.Inativar = CheckInativar->isChecked();
    v.ApagarPromotor = CheckApagarProm->isChecked();
    v.VendedorAlternativo = codigo(EditARCAAlt);
    v.ApagarVendedorAlternativo = CheckApagarRCAAlt->isChecked();
    v.LivroPrecos = codigo(EditALP);
    v.ApagarLivroPrecos = CheckApagarLP->isChecked();
    v.TipoCobranca = codigo(EditATC);
    v.ApagarTipoCobranca = CheckApagarTC->isChecked();
    return v;
}

void TFormAdmCarteira::tbSelecionarClick()
{
    const TTrechoSQL s = MontarSelecaoCarteira(Filtro(), Sessao().Empresa);
    QueryCli.Close();
    QueryCli.SetSQL(s.Texto);
    TAguarde aguarde(2);
    QueryCli.Open(s.Parametros());
    double total = 0;
    QueryCli.VisitarRegistros([&](bool) {
        QueryCli[u"chk"].SetAsString(QStringLiteral(" "));
        total += QueryCli[u"acumulado"].AsFloat();
    });
    QueryCli.First();
    if (TColumn* c = DBGridCli->ColumnByFieldName(QStringLiteral("chk")))
        c->SetTitleCaption(QStringLiteral("  "));
    tbExportar->setEnabled(!QueryCli.IsEmpty());
    StatusBar1->DefinirTextoPainel(0, QStringLiteral("Qtde de Clientes : ") + QString::number(QueryCli.RecordCount()));
    StatusBar1->DefinirTextoPainel(2, QStringLiteral("Acumulado: ") + FormatFloat(QStringLiteral("#,##0.00"), total));
    PageControl1->setCurrentIndex(1);
}

QList<int> TFormAdmCarteira::Marcados()
{
    QList<int> m;
    if (QueryCli.Active())
        QueryCli.VisitarRegistros([&](bool) {
            if (QueryCli[u"chk"].AsString() == u"X")
                m << QueryCli[u"cliparcod"].AsInteger();
        });
    return m;
}

void TFormAdmCarteira::bbAplicarClick()
{
    if (!QueryCli.Active()) {
        PageControl1->setCurrentIndex(1);
        MostrarMensagem(QStringLiteral("Selecione os Clientes para alteração."), tmAdvertencia);
        return;
    }
    const TAplicacaoCarteira v = Valores();
    if (v.LivroPrecos > 0 && EditFUF->text().trimmed().isEmpty()) {
        PageControl1->setCurrentIndex(0);
        EditFUF->setFocus();
        MostrarMensagem(QStringLiteral("Para aplicar Livro de Preços é necessário selecionar clientes de um mesmo "
                                       "Estado."),
                        tmAdvertencia);
        return;
    }
    const QList<int> marcados = Marcados();
    if (marcados.isEmpty()) {
        PageControl1->setCurrentIndex(1);
        MostrarMensagem(QStringLiteral("Informe os Clientes para alteração."), tmAdvertencia);
        return;
    }
    if (MostrarMensagem(QStringLiteral("Deseja realmente aplicar as alterações?"), tmConfirmacao) != 6)
        return;
    ProgressBar1->setRange(0, int(marcados.size()));
    ProgressBar1->setValue(0);
    ProgressBar1->setVisible(true);
    int alterados = 0;
    try {
        // Every marked client or none: a failure at any of them rolls the whole apply back.
        alterados = AplicarCarteira(dbkuo(), marcados, v, Sessao().Empresa, Sessao().Usuario, [this](int i) {
            ProgressBar1->setValue(i);
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
    } catch (const std::exception& e) {
        ProgressBar1->setVisible(false);
        MostrarMensagem(QStringLiteral("Nenhum cliente foi alterado.\n") + QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    ProgressBar1->setVisible(false);
    MostrarMensagem(QStringLiteral("Número de Clientes alterados: ") + QString::number(alterados), tmInformacao);
}

void TFormAdmCarteira::tbImprimirClick()
{
    const QList<int> marcados = Marcados();
    if (marcados.isEmpty()) {
        MostrarMensagem(QStringLiteral("Selecione ao menos um cliente."), tmAdvertencia);
        return;
    }
    TRelatorioVisualizador r(QStringLiteral("tv_lista_cliente_analitico"));
    r.AdicionarParametro(QStringLiteral("P_CLI"), ParametroClientesAnalitico(marcados));
    r.Executar(0);
}

void TFormAdmCarteira::tbExportarClick()
{
    if (!QueryCli.Active() || QueryCli.IsEmpty())
        return;
    MostrarExportacaoArquivo(QueryCli, ObterPastaDesktop() + QStringLiteral("\\Carteira ")
                                           + ObterDataHoraServidor().toString(QStringLiteral("dd-MM-yyyy HHmmss")));
}

void TFormAdmCarteira::EditFUFKeyUp()
{
    // A book to apply is always one of the selected clients' state: a new state drops both.
    QueryVendedores.Close();
    QueryCli.Close();
    tbExportar->setEnabled(false);
    EditALP->clear();
    if (auto* d = findChild<QLineEdit*>(QStringLiteral("EditALPDes")))
        d->clear();
}

void TFormAdmCarteira::AlternarMarca()
{
    if (!QueryCli.Active() || QueryCli.IsEmpty())
        return;
    TField& chk = QueryCli[u"chk"];
    chk.SetAsString(chk.AsString() == u"X" ? QStringLiteral(" ") : QStringLiteral("X"));
}

void TFormAdmCarteira::DBGridCliTitleClick(TColumn& Coluna)
{
    if (!QueryCli.Active() || Coluna.FieldName.compare(QLatin1String("chk"), Qt::CaseInsensitive) != 0)
        return;
    const QString nova = Coluna.TitleCaption() == QLatin1String("X") ? QStringLiteral(" ") : QStringLiteral("X");
    QueryCli.VisitarRegistros([&](bool) { QueryCli[u"chk"].SetAsString(nova); });
    Coluna.SetTitleCaption(nova == u"X" ? nova : QStringLiteral(" "));
    DBGridCli->viewport()->update();
}

} // namespace tavoren
