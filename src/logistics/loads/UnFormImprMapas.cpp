/*
 * Prints papers by load: a delivery manifest for a typed code, separation maps reprinted for a
 * load found by search, and maps for several loads given as a formula. The two reprint forms share
 * a base that searches, prints and closes, and supply it with the load query, its data source, the
 * extra search condition and the list of orders. One form has a query of its own, the other works
 * on the sales data module's record. The formula form turns its text into existing load codes
 * before it prints.
 */
#include "UnFormImprMapas.h"

#include "UnServicoExpedicaoCarga.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/routines/EventosFaixas.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/search/ConsultaBusca.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/search/FormL.h"
#include "framework/search/UnCriadorLookup.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosDataSet.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTeclado.h"
#include "framework/widgets/EventosTela.h"
#include "printing/maps/UnMapaSeparacao.h"
#include "sales/datamodule/UnDMVen.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include <stdexcept>

namespace tavoren {

namespace {

void somenteCodigos(QLineEdit* e)
{
    TEventosControle::De(e)->OnKeyPress = [](QWidget*, QChar& k) {
        // Backspace and Enter arrive here as characters too, so they must pass for editing and
        // confirming to work. Any other refused key is replaced by a null character: typing 12a,3
        // leaves 12,3.
        if (!k.isDigit() && k != u',' && k != u'\b' && k != u'\r' && k != u' ')
            k = QChar();
    };
}

TDMVen& ven()
{
    if (!DMVen())
        throw std::logic_error("TFormReImprMapa needs the sales data module");
    return *DMVen();
}

} // namespace

// ---- the delivery manifest ----------------------------------------------------------------------------------------

TFormImprRom::TFormImprRom(QWidget* parent) : TFormBase(parent)
{
    Componentes.Construir(AreaCliente(), DeclaracaoFormImprRom(), {});
    setWindowTitle(QStringLiteral("Imprimir Romaneios de Entrega"));
}

void TFormImprRom::bbImprimirClick()
{
    bool ok = false;
    // toInt reports failure for empty text, letters and numbers too large for an int. Zero and
    // negative numbers convert well, hence the second test. " 42 " becomes P_CARCOD=42.
    const int carga = EditCarga->text().trimmed().toInt(&ok);
    if (!ok || carga <= 0) {
        MostrarMensagem(QStringLiteral("Informe o Carregamento ."), tmAdvertencia);
        return;
    }
    MostrarGerenciadorImpressao(QStringLiteral("ROMANEIO"), QStringLiteral("P_CARCOD=") + QString::number(carga));
}

void TFormImprRom::tbSairClick()
{
    close();
}

// ---- the map reprints ---------------------------------------------------------------------------------------------

void TFormReImprMapaBase::FormShow()
{
    TFormBase::FormShow();
    if (!Compartilhada())
        PrepararTela(this, &Carga());
    else
        PrepararTela(this, nullptr);
    // Attached here and not in the base constructor, which runs before the derived constructor
    // builds the components. Carga is also virtual and could not reach the derived form from
    // there.
    somenteCodigos(EditPedido);
    tbImprimir->setEnabled(cargaMostrada());
}

TFormReImprMapaBase::TFormReImprMapaBase(QWidget* parent) : TFormBase(parent)
{
    DefinirAjudaBotao(this, 72);
}

bool TFormReImprMapaBase::cargaMostrada()
{
    TQuery& q = Carga();
    return q.Active() && !q.IsEmpty() && q[u"carcod"].AsInteger() > 0;
}

void TFormReImprMapaBase::tbBuscarClick()
{
    // Loads of the company neither deleted, expedited nor settled.
    TConsultaBusca busca({{"carcod", "Carregamento"}, {"carempparcod", "Empresa"}, {"carsta", "Status"}},
                         QStringLiteral("car"),
                         QStringLiteral("carempparcod = :1 and carsta not in ('EX','AT','EF') and ") + CondicaoBusca(),
                         {Sessao().Empresa}, 0);
    busca.BuscarPor(0, TOrdemBusca::obDescendente);
    MostrarPesquisaDataSource(busca, &FonteCarga(), nullptr, true);
    MostrarCodigoRegistro(this, Carga());
    tbImprimir->setEnabled(cargaMostrada());
}

bool TFormReImprMapaBase::Imprimir()
{
    if (!cargaMostrada())
        return false;
    TQuery& q = Carga();
    const int carga = q[u"carcod"].AsInteger(), empresa = q[u"carempparcod"].AsInteger();
    if (CargaExpedida(empresa, carga)) {
        MostrarMensagem(QStringLiteral("Este carregamento já foi Expedido."), tmAdvertencia);
        return false;
    }
    // Paired with the branch after printing, which switches the buttons on again; a return added
    // between the two would leave them disabled.
    if (Compartilhada())
        for (QToolButton* b : {tbBuscar, tbImprimir, tbSair})
            b->setEnabled(false);
    // The service shows its own failures and rolls its mark back.
    ImprimirMapaSeparacao(QString::number(carga), Pedidos());
    // A shared record is closed after printing, and while it is closed cargaMostrada is false, so
    // FormClose has nothing to ask. A form with its own query keeps the load on screen and can
    // print it again.
    if (Compartilhada()) {
        q.Close();
        q.ExecutarAposRolagem();
        tbBuscar->setEnabled(true);
        tbSair->setEnabled(true);
        tbImprimir->setEnabled(cargaMostrada());
    }
    // True says that printing was attempted. A failure inside the service is shown there and does
    // not reach the caller through this result.
    return true;
}

void TFormReImprMapaBase::tbSairClick()
{
    close();
}

void TFormReImprMapaBase::FormClose(TCloseAction& Action)
{
    if (cargaMostrada()) {
        const int r = MostrarMensagem(
            QStringLiteral("Deseja imprimir o mapa de separação deste carregamento antes de sair?"), tmConfirmaGravacao);
        if (r == mrCancel) {
            Action = TCloseAction::caNone;
            return;
        }
        if (r == mrYes)
            Imprimir();
    }
    Carga().Close();
    TFormBase::FormClose(Action);
}

// The invoice figures come from subqueries on nf, so a load without invoices still returns its
// row. A sum over no rows is null, which coalesce turns into 0, while count gives 0 by itself.
// CarsDataHora has no such default and is null when the load has no 'MT' entry.
TFormImprMapaNF::TFormImprMapaNF(QWidget* parent)
    : TFormReImprMapaBase(parent),
      QueryCar("select carcod, carempparcod, carsta, (select min(carsdhi) from cars where carscarsta = 'MT' and "
               "carscarcod = carcod and carscarempparcod = carempparcod) as CarsDataHora, (select count(nfnum) from nf "
               "where nfpvcarcod = carcod and nfempparcod = carempparcod) as Qtde, (select coalesce(sum(nfvc), 0) from "
               "nf where nfpvcarcod = carcod and nfempparcod = carempparcod) as Valor, (select coalesce(sum(nfpesob), "
               "0) from nf where nfpvcarcod = carcod and nfempparcod = carempparcod) as Peso, (select "
               "coalesce(sum(nfvol), 0) from nf where nfpvcarcod = carcod and nfempparcod = carempparcod) as Volume "
               "from car where carcod = :0 and carempparcod = :1"),
      DsCar(&QueryCar, false)
{
    QueryCar.Name = QStringLiteral("QueryCar");
    QueryCar.DeclararDinheiro({"Valor"});
    Componentes.Construir(AreaCliente(), DeclaracaoFormImprMapaNF(), {{"car", &DsCar}});
    setWindowTitle(QStringLiteral("ReImprimir Mapa de Separação"));
    // Set after Construir because the handler uses tbImprimir, which does not exist until the
    // components are built.
    DsCar.OnStateChange = [this](TDataSource&) { tbImprimir->setEnabled(cargaMostrada()); };
    QueryCar.AfterScroll = [this](TDataSet& d) { MostrarCodigoRegistro(this, d); };
}

QString TFormImprMapaNF::CondicaoBusca() const
{
    // The base places this text straight after an "and", so it must be one complete condition and
    // not empty.
    return QStringLiteral("exists (select 1 from cars where carscarcod = carcod and carscarempparcod = carempparcod "
                          "and carscarsta = 'FT')");
}

QString TFormImprMapaNF::Pedidos() const
{
    return EditPedido->text().trimmed();
}

// The order lookup gets a function, not a fixed value, so it takes the code of the load shown at
// the moment it is called, or 0 when none is.
TFormReImprMapa::TFormReImprMapa(QWidget* parent) : TFormReImprMapaBase(parent)
{
    Componentes.Construir(AreaCliente(), DeclaracaoFormReImprMapa(), {{"car", &ven().DsCar}});
    setWindowTitle(QStringLiteral("ReImprimir Mapa de Separação"));
    // The data module's load record enables "Reimprimir" while it shows a load.
    RegistrarTelaGlobal(QStringLiteral("TFormReImprMapa"), this);
    // The orders offered are the shown load's when one is shown.
    if (auto* l = EditPedido->findChild<TCriadorLookup*>())
        l->ValoresTela = [this] { return QVariantList{cargaMostrada() ? Carga()[u"carcod"].AsInteger() : 0}; };
}

TQuery& TFormReImprMapa::Carga()
{
    return ven().QueryCar;
}

TDataSource& TFormReImprMapa::FonteCarga()
{
    return ven().DsCar;
}

QString TFormReImprMapa::CondicaoBusca() const
{
    return QStringLiteral("exists (select 1 from cars where carscarcod = carcod and carscarempparcod = carempparcod "
                          "and carscarsta = 'MP')");
}

QString TFormReImprMapa::Pedidos() const
{
    // The list is wrapped for this form: 12,15 becomes (12,15). Empty text stays empty, because
    // wrapping it would give (), which is a different argument from no orders at all.
    const QString p = EditPedido->text().trimmed();
    return p.isEmpty() ? QString() : QStringLiteral("(") + p + QStringLiteral(")");
}

// ---- the map of several loads -------------------------------------------------------------------------------------

QList<int> CargasDaFormula(const QStringList& Itens)
{
    const TFaixasFormula f = LerFaixasFormula(Itens);
    // The parenthesis opened before carcod stays open while the ranges are appended and is closed
    // when the query is created. Without it, "and" would bind tighter than "or", and a range could
    // bring in loads of another company or with status 'EX'.
    QString sql = QStringLiteral("select carcod from car where carempparcod = :0 and carsta <> 'EX' and (carcod = "
                                 "any(cast(:1 as integer[]))");
    QList<int> valores;
    for (qint64 v : f.Valores)
        valores << int(v);
    // The position in this list is the parameter's number: the company is :0 and the array of
    // single codes is :1, so the next value added is :2.
    QVariantList p{Sessao().Empresa, ListaInteiros(valores)};
    const auto condicao = [&](const char* texto, std::initializer_list<qint64> valores) {
        QString c = QString::fromLatin1(texto);
        // The size is taken before the value is appended, so it is that value's own number. For
        // the range 10 to 20 as the first condition, %1 becomes 2 and %2 becomes 3, giving
        // "between :2 and :3" with 10 and 20 at those positions. Swapping the two steps would
        // shift each number by one.
        for (qint64 v : valores) {
            c = c.arg(p.size());
            p << v;
        }
        sql += c;
    };
    // A range includes both its ends, while the two kinds below are strict: below 5 does not take
    // load 5.
    for (const auto& [de, ate] : f.Entre)
        condicao(" or carcod between :%1 and :%2", {de, ate});
    for (qint64 v : f.Abaixo)
        condicao(" or carcod < :%1", {v});
    for (qint64 v : f.Acima)
        condicao(" or carcod > :%1", {v});
    TQuery q(sql + QStringLiteral(") order by carcod"));
    q.Open(p);
    QList<int> r;
    // A load that matches both a single code and a range comes out once, since the conditions are
    // alternatives tested on the same row. Codes that match no load are left out, so the list may
    // be empty.
    for (; !q.Eof(); q.Next())
        r << q[u"carcod"].AsInteger();
    return r;
}

TFormImprMapaColeta::TFormImprMapaColeta(QWidget* parent) : TFormBase(parent)
{
    DefinirAjudaBotao(this, 105);
    Componentes.Construir(AreaCliente(), DeclaracaoFormImprMapaColeta(), {});
    setWindowTitle(QStringLiteral("Impressão Mapa Coleta"));
    TEventosControle::De(EditCargas)->OnKeyPress = [](QWidget*, QChar& k) { FiltrarTeclaFaixas(k); };
}

void TFormImprMapaColeta::bbListagemClick()
{
    // A temporary edit receives the choice, so the formula already typed is not replaced. With
    // "10-" in the field, choosing 25 gives "10-25"; cancelling leaves the text as it was.
    QLineEdit escolha;
    if (!MostrarPesquisaControles({&escolha}, {}, Lookups::CarregamentoColeta.Listagem(), false, true, true))
        return;
    // Appended as it is, without a separator: the clerk types the ';' or '-' around it.
    EditCargas->setText(EditCargas->text() + escolha.text());
    EditCargas->setCursorPosition(EditCargas->text().size());
}

void TFormImprMapaColeta::bbReImprimirClick()
{
    // Both buttons are enabled again at the end, so the branches must run through to it: an early
    // return would leave the form without them. Errors from the query or the printing are caught
    // for the same reason.
    bbReImprimir->setEnabled(false);
    bbSair->setEnabled(false);
    QStringList itens;
    if (EditCargas->text().trimmed().isEmpty())
        MostrarMensagem(QStringLiteral("Informe pelo menos um carregamento."), tmAdvertencia);
    else if (ValidarFormula(EditCargas->text(), itens)) {
        try {
            QStringList codigos;
            for (int c : CargasDaFormula(itens))
                codigos << QString::number(c);
            // A valid formula may match no load, and that gets its own message so that the print
            // service is not called with an empty list. Otherwise the codes go in one call, joined
            // as 12,15,18, with no orders named.
            if (codigos.isEmpty())
                MostrarMensagem(QStringLiteral("Nenhum carregamento encontrado."), tmAdvertencia);
            else
                ImprimirMapaSeparacao(codigos.join(u','), QString());
        } catch (const std::exception& e) {
            MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        }
    }
    bbReImprimir->setEnabled(true);
    bbSair->setEnabled(true);
}

void TFormImprMapaColeta::bbSairClick()
{
    close();
}

} // namespace tavoren
