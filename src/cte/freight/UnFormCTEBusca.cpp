/*
 * Builds the search dialog from its declaration, turns the controls into a filter and hands one
 * chosen id back to the caller. Filtro reads the controls, SQLBuscaCFrete makes the statement from
 * them, and Selecionar reopens QueryLoc with it, which feeds the grid through DsLoc. Double click
 * and Enter both end in Escolher, so the caller reads IdEscolhido once the dialog has returned
 * mrOk.
 */
#include "UnFormCTEBusca.h"

#include "framework/data/EventosConsulta.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTeclado.h"
#include "framework/widgets/UnValidacoesUtil.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>

namespace tavoren {

TFormCTEBusca::TFormCTEBusca(const QString& Tipo, QWidget* parent)
    : TFormBase(parent), DsLoc(&QueryLoc, false), m_tipo(Tipo)
{
    QueryLoc.Name = QStringLiteral("QueryLoc");
    QueryLoc.DeclararDinheiro({"cfrete_comp_totalserv"});
    // The controls exist only after this call, so every lookup by name has to come below it; the
    // key "loc" ties the declared grid to DsLoc.
    Componentes.Construir(AreaCliente(), DeclaracaoFormCTEBusca(), {{"loc", &DsLoc}});
    setWindowTitle(QStringLiteral("Busca de Conhecimento de Frete"));
    DBGridLoc = Componentes.Controle<TDBGrid>(QStringLiteral("DBGridLoc"));
    DBGridLoc->OnDblClick = [this](TDBGrid&) { Escolher(); };
    // The key is emptied before acting, so whatever reads it afterwards finds neither Enter nor
    // Esc.
    TEventosControle::De(DBGridLoc)->OnKeyPress = [this](QWidget*, QChar& k) {
        if (k == QChar(13)) {
            k = QChar();
            Escolher();
        } else if (k == QChar(27)) {
            k = QChar();
            close();
        }
    };
    for (const char* e : {"EditCTe", "EditNFe"})
        TEventosControle::De(Componentes.Controle<QLineEdit>(QLatin1String(e)))->OnKeyPress =
            [](QWidget*, QChar& k) { FiltrarTeclaNumerica(k); };
    auto* valor = Componentes.Controle<QLineEdit>(QStringLiteral("EditValor"));
    TEventosControle::De(valor)->OnKeyPress = [valor](QWidget*, QChar& k) {
        FiltrarTeclaDecimal(k, valor->text(), false, false);
    };
    // The period opens on the last seven days plus today by the client's clock: on the 15th it
    // runs from the 8th to the 15th.
    const QDate hoje = QDate::currentDate();
    Componentes.Controle<QDateEdit>(QStringLiteral("DTPInicio"))->setDate(hoje.addDays(-7));
    Componentes.Controle<QDateEdit>(QStringLiteral("DTPFim"))->setDate(hoje);
}

QString TFormCTEBusca::texto(const char* controle) const
{
    return TextoControle(Componentes.Controle<QWidget>(QLatin1String(controle))).trimmed();
}

TFiltroBuscaCFrete TFormCTEBusca::Filtro() const
{
    TFiltroBuscaCFrete f;
    f.Tipo = m_tipo;
    f.QualquerData = Componentes.Controle<QCheckBox>(QStringLiteral("CheckQData"))->isChecked();
    // Index 1 is "Emissão" in the declared item order; reordering the combo would silently change
    // the date filtered.
    f.PorEmissao = Componentes.Controle<QComboBox>(QStringLiteral("cbTipoData"))->currentIndex() == 1;
    f.De = Componentes.Controle<QDateEdit>(QStringLiteral("DTPInicio"))->date();
    f.Ate = Componentes.Controle<QDateEdit>(QStringLiteral("DTPFim"))->date();
    f.Parceiro = texto("EditParceiro");
    f.Conhecimento = texto("EditCTe");
    f.Nota = texto("EditNFe");
    f.Valor = texto("EditValor");
    f.Empresa = texto("EditEmpresa");
    return f;
}

void TFormCTEBusca::Selecionar()
{
    TTrechoSQL sql;
    // The statement is built before QueryLoc is touched, so a refused filter costs nothing already
    // shown. The reopening stays outside the try: its errors go to the caller.
    try {
        sql = SQLBuscaCFrete(Filtro());
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    ReabrirDataSet(QueryLoc, sql);
    QueryLoc.First();
}

void TFormCTEBusca::Escolher()
{
    if (!QueryLoc.Active() || QueryLoc.IsEmpty())
        return;
    // The id is stored before the modal result is set, because the caller reads it as soon as the
    // dialog returns.
    m_id = QueryLoc[u"cfrete_id"].AsInteger();
    // Shown modally, the result closes it.
    SetModalResult(mrOk);
}

} // namespace tavoren
