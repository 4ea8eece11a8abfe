/*
 * Reconciles one cash movement against groups of bank statement lines. Executar allows one window
 * at a time: it stores the movement through Definir, shows the window and returns its result.
 * FormShow queries the groups that fit the stored movement, and bbConciliarClick collects the
 * posting days of the marked ones for the reconciliation service.
 */
#include "UnFormExtOFX.h"

#include "finance/services/UnConciliacaoCaixa.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/UnGridCustomizado.h"

#include <QPointer>

namespace tavoren {

namespace {

// Does not own the window; it turns null by itself when the window is destroyed, so a later call
// can open a new one.
QPointer<TFormExtOFX> g_aberta;

} // namespace

TFormExtOFX::TFormExtOFX(QWidget* parent) : TFormBase(parent), DsOFX(&QueryOFX, false)
{
    QueryOFX.Name = QStringLiteral("QueryOFX");
    QueryOFX.SetCachedUpdates(true); // the marks live in memory
    QueryOFX.BeforeInsert = [](TDataSet&) { Abort(); };
    QueryOFX.AfterOpen = [](TDataSet& d) {
        for (const char* c : {"valor", "conciliado", "restante"})
            d[c].SetDisplayFormat(QStringLiteral("#,##0.00"));
    };
    Componentes.Construir(AreaCliente(), DeclaracaoFormExtOFX(), {{"ofx", &DsOFX}});
    // Column 0 stays editable for the mark.
    for (int i = 1; i < DBGridOFX->ColumnCount(); ++i)
        DBGridOFX->Columns(i)->SetReadOnly(true);
    m_marcas = new TGridCustomizado(DBGridOFX);
    m_marcas->DefinirColunaMarcacao(DBGridOFX->Columns(0));
    g_aberta = this;
}

TFormExtOFX::~TFormExtOFX() = default;

int TFormExtOFX::Executar(const TMovimentoConciliacao& Movimento)
{
    // The movement passed in is not taken over by the open window; mrCancel tells the caller that
    // it was not reconciled.
    if (g_aberta) {
        g_aberta->showNormal();
        g_aberta->raise();
        g_aberta->activateWindow();
        return mrCancel;
    }
    QPointer<TFormExtOFX> f = new TFormExtOFX;
    // Has to come before ShowModal, because FormShow builds its query from the stored movement.
    f->Definir(Movimento);
    const int r = f->ShowModal();
    delete f.data();
    return r;
}

void TFormExtOFX::Definir(const TMovimentoConciliacao& Movimento)
{
    m_mov = Movimento;
    EditCod->setText(QString::number(Movimento.Codigo));
    EditParceiro->setText(Movimento.Parceiro);
    EditTipo->setText(Movimento.Tipo);
    // The conversion to double serves the display only; the reconciliation is called with the
    // movement's code, not this text.
    EditValor->setText(FormatFloat(QStringLiteral("#,##0.00"), Movimento.Valor.Texto().toDouble()));
    EditDtComp->setText(Movimento.Data.toString(QStringLiteral("dd/MM/yyyy")));
    EditTipoCob->setText(Movimento.TipoCobranca);
    EditCaixa->setText(QString::number(Movimento.Caixa));
}

void TFormExtOFX::FormShow()
{
    TFormBase::FormShow();
    // The groups of the movement's own desk, direction and day: another desk's lines never cover it.
    const TConsultaExtrato c = SQLGruposExtratoBancario(
        {m_mov.Caixa}, m_mov.Data, m_mov.Data, m_mov.Tipo == QLatin1String("CREDITO") ? u'C' : u'D');
    try {
        QueryOFX.Close();
        QueryOFX.SetSQL(c.SQL);
        QueryOFX.SetParams(c.Parametros);
        AbrirDataSet(QueryOFX);
    } catch (const std::exception& e) {
        TratarExcecaoAplicacao(this, e);
    }
}

void TFormExtOFX::bbConciliarClick()
{
    // The posting day is what identifies a marked group to the service. With no mark, or a query
    // that failed to open, the list goes on empty.
    QList<QDate> dias;
    if (QueryOFX.Active()) {
        TControlesDesligados desligados(QueryOFX);
        for (QueryOFX.First(); !QueryOFX.Eof(); QueryOFX.Next())
            if (QueryOFX[u"check"].AsString() == QLatin1String("X"))
                dias << QueryOFX[u"cxmvofxdtposted"].AsDate();
    }
    try {
        ConciliarPorExtratoBancario(TControleTransacao::ObterDatabase(), m_mov.Empresa, m_mov.Codigo, dias,
                                    Sessao().Usuario);
    } catch (const ECoberturaConciliacao& e) {
        TratarExcecaoAplicacao(this, e); // the user chooses again
        return;
    } catch (const std::exception& e) {
        TratarExcecaoAplicacao(this, e);
        SetModalResult(mrCancel);
        return;
    }
    SetModalResult(mrOk);
}

void TFormExtOFX::bbSairClick()
{
    SetModalResult(mrCancel);
}

} // namespace tavoren
