/*
 * Runs the part of an invoice chooser that does not depend on which invoices are listed. The
 * constructor wires the queries and Preparar, called once the components are built, wires the
 * controls. A load taken, or Enter on its code, leads to ListarNotas, which the derived class
 * supplies; each scroll of QueryNF then reopens QueryNFItens for the highlighted invoice. Enter
 * and double clicks on the grids meet in TomarNota, which ends the dialog with mrOk or leaves it
 * open.
 */
#include "UnBaseListaNotas.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/search/UnCriadorLookup.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosMensagem.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

namespace tavoren {

TFormBaseListaNotas::TFormBaseListaNotas(QWidget* parent, QChar Modo_, int LarguraParceiro, const QString& SQLItens,
                                         int MarcadoresItens)
    : TFormBase(parent), Modo(Modo_),
      QueryNF(QString(),
              {TFieldDef("ParDes").Calculated(TFieldType::ftString, LarguraParceiro).DisplayLabel("Descrição")}),
      QueryNFItens(SQLItens), DsNF(&QueryNF, false), DsNFItens(&QueryNFItens, false),
      m_marcadoresItens(MarcadoresItens)
{
    QueryNF.Name = QStringLiteral("QueryNF");
    QueryNFItens.Name = QStringLiteral("QueryNFItens");
    // The width is captured by value because the handler outlives the constructor. The name is
    // read by party code for each record calculated and cut to the size ParDes was declared with:
    // at a width of 40, a name of 55 characters keeps its first 40.
    QueryNF.OnCalcFields = [LarguraParceiro](TDataSet& d) {
        d[u"ParDes"].SetAsString(
            AbrirConsultaValor(QStringLiteral("select cast(pardes as varchar(254)) from par where parcod=:0"),
                               d[u"nfparcod"].AsInteger())
                .toString()
                .left(LarguraParceiro));
    };
    QueryNF.AfterOpen = [](TDataSet& d) { d[u"nfvl"].SetDisplayFormat(QStringLiteral("#,##0.00")); };
    QueryNFItens.AfterOpen = [](TDataSet& d) {
        for (const char* f : {"qtde", "qtde_disp_devol", "valor"})
            d[f].SetDisplayFormat(QStringLiteral("#,##0.00"));
    };
    QueryNF.AfterScroll = [this](TDataSet&) { QueryNFAfterScroll(); };
}

TFormBaseListaNotas::~TFormBaseListaNotas() = default;

// EditCarCod is used here without being looked up, so the layout must have bound it already; the
// other controls are found by name.
void TFormBaseListaNotas::Preparar(QLineEdit* TFormBaseListaNotas::*CargaTomada)
{
    DBGridNF = Componentes.Controle<TDBGrid>(QStringLiteral("DBGridNF"));
    DBGridItens = Componentes.Controle<TDBGrid>(QStringLiteral("DBGridItens"));
    RGDev = Componentes.Controle<QGroupBox>(QStringLiteral("RGDev"));
    EditCarData = Componentes.Controle<QLineEdit>(QStringLiteral("EditCarData"));
    EditMotorista = Componentes.Controle<QLineEdit>(QStringLiteral("EditMotorista"));
    bbCar = Componentes.Controle<QToolButton>(QStringLiteral("bbCar"));
    DBGridNF->SetReadOnly(true);
    DBGridItens->SetReadOnly(true);

    // The lambda runs when the lookup asks for its values, so the company and its setting are read
    // at that moment, not when the screen is built. A setting other than "S", or no row in conf,
    // gives "FT".
    if (auto* lookup = EditCarCod->findChild<TCriadorLookup*>())
        lookup->ValoresTela = [] {
            const bool portaria = AbrirConsultaValor(QStringLiteral("select confportaria from conf where "
                                                                   "confempparcod=:0"),
                                                     Sessao().Empresa)
                                      .toString()
                                      .trimmed()
                                  == QLatin1String("S");
            return QVariantList{Sessao().Empresa, portaria ? QStringLiteral("AE") : QStringLiteral("FT")};
        };
    // A load taken lists its invoices; a code changed empties both lists until then.
    connect(this->*CargaTomada, &QLineEdit::textChanged, this, [this] {
        // textChanged also fires when the edit is emptied, hence both tests. EditCarData must
        // already hold its text when the watched edit changes, or nothing is listed.
        if (!EditCarCod->text().trimmed().isEmpty() && !EditCarData->text().isEmpty())
            ListarNotas();
    });
    // textEdited fires for the user's typing only, so text set by code does not close the lists.
    connect(EditCarCod, &QLineEdit::textEdited, this, [this] {
        QueryNFItens.Close();
        QueryNF.Close();
    });
    auto* eventos = TEventosControle::De(EditCarCod);
    // The handler already on the edit is kept and still gets every key but Enter, which is
    // consumed here and lists at once.
    auto teclaLookup = eventos->OnKeyPress;
    eventos->OnKeyPress = [this, teclaLookup](QWidget* w, QChar& Key) {
        if (Key == QChar(13)) {
            Key = QChar();
            ListarNotas();
            return;
        }
        if (teclaLookup)
            teclaLookup(w, Key);
    };

    DBGridNF->OnDblClick = [this](TDBGrid&) { DBGridNFDblClick(); };
    DBGridItens->OnDblClick = [this](TDBGrid&) { DBGridNFDblClick(); };
    DBGridNF->OnTitleClick = [this](TDBGrid&, TColumn& c) { DBGridNFTitleClick(c.Index()); };
}

int TFormBaseListaNotas::Escolha() const
{
    return RGDev->property("ItemIndex").toInt();
}

void TFormBaseListaNotas::LimparEscolha()
{
    // Qt does not let the checked button of an exclusive group be unchecked, so exclusivity is
    // lifted for the moment of clearing and then restored.
    for (auto* b : RGDev->findChildren<QRadioButton*>()) {
        b->setAutoExclusive(false);
        b->setChecked(false);
        b->setAutoExclusive(true);
    }
}

void TFormBaseListaNotas::QueryNFAfterScroll()
{
    // Closed first, so that an empty invoice list leaves no items of the former invoice on show.
    // The parentheses build a list of equal values: with 3 markers and invoice 120 it is 120, 120,
    // 120, one for each marker.
    QueryNFItens.Close();
    if (QueryNF.Active() && !QueryNF.IsEmpty())
        QueryNFItens.Open(QVariantList(m_marcadoresItens, QueryNF[u"nfcod"].AsInteger()));
}

void TFormBaseListaNotas::TomarNota()
{
    // The choice is asked for before the list is looked at, so the warning appears even with no
    // invoice listed. PodeTomar comes last and can count on a current row.
    if (Modo == u'N' && Escolha() < 0) {
        MostrarMensagem(QStringLiteral("Selecione Devolução Total/Parcial"), tmAdvertencia);
        return;
    }
    if (!QueryNF.Active() || QueryNF.IsEmpty() || !PodeTomar())
        return;
    SetModalResult(mrOk);
}

void TFormBaseListaNotas::DBGridNFDblClick()
{
    // A double click while the focus is still on the load's code takes nothing.
    if (focusWidget() != EditCarCod)
        TomarNota();
}

QString JuncaoNFeVigentes()
{
    // The text expects nf and opnf in the statement it joins. With 'GC' or 'C', one filled
    // protocol drops the invoice; with another status, or a null one, the case falls to true and
    // protocols are ignored. It is an inner join, so an invoice without an nfe row is left out
    // whatever its status.
    return QStringLiteral(
        "join nfe on nfenfcod = nfcod             and case when opnfsta in ('GC','C')                      then "
        "                          nfe_infcanc_nprot is null                           and nfe_infinut_nprot is "
        "null                           and nfe_infdeneg_nprot is null                      else true           "
        "      end ");
}

void TFormBaseListaNotas::FormKeyPress(QChar& Key)
{
    if (Key == QChar(27)) {
        Key = QChar();
        SetModalResult(mrCancel);
        return;
    }
    if (Key == QChar(13)) {
        QWidget* foco = focusWidget();
        // isAncestorOf is false for the widget itself, so each grid is compared directly as well
        // as searched for the focused child. Enter elsewhere goes on to the base class.
        if (foco && (foco == DBGridNF || foco == DBGridItens || DBGridNF->isAncestorOf(foco)
                     || DBGridItens->isAncestorOf(foco))) {
            Key = QChar();
            TomarNota();
            return;
        }
    }
    TFormBase::FormKeyPress(Key);
}

} // namespace tavoren
