/*
 * Connects the payment plan screen to its data module. New, edit and save go through the
 * controller of the CRUD base, while search, listing and deletion are given DM's data source
 * directly. The constructor builds the controls first, because the key filter is attached to
 * DBEdit3, and calls Inicializar last.
 */
#include "UnFormPlpg.h"

#include "framework/crud/EventosPermissao.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/VerificacoesDataSet.h"

namespace tavoren {

TFormPlpg::TFormPlpg(QWidget* parent)
    : TFormCRUD(parent), DM(new TDMPlpg(this))
{
    Componentes.Construir(AreaCliente(), DeclaracaoFormPlpg(), {{"plpg", &DM->DsPlpg}});
    LigarBarraCadastro(this);
    TEventosControle::De(DBEdit3)->OnKeyPress = [this](QWidget* w, QChar& k) { DBEdit3KeyPress(w, k); };
    Inicializar();
}

void TFormPlpg::FormShow()
{
    TFormCRUD::FormShow();
    PrepararTela(this, nullptr);
}

void TFormPlpg::DBEdit3KeyPress(QWidget*, QChar& Key)
{
    // A rejected key is replaced with a null character: typing "30;60" passes whole, while "30,60"
    // loses its comma.
    const char16_t c = Key.unicode();
    if (!((c >= u'0' && c <= u'9') || c == u';' || c == 8 || c == 13))
        Key = QChar();
}

void TFormPlpg::tbNovoClick()
{
    Controle()->Novo();
}

void TFormPlpg::tbAlterarClick()
{
    Controle()->Alterar();
    DBEdit1->setFocus();
}

void TFormPlpg::tbGravarClick()
{
    GravarPeloControle();
}

void TFormPlpg::tbExcluirClick()
{
    TQuery& q = DM->QPlpg;
    if (!q.Active() || q.IsEmpty())
        return;
    // Read before the deletion is tried, because the plan is opened again by this code if the
    // deletion leaves pending changes that have to be cancelled.
    const int plano = q[u"plpgcod"].AsInteger();
    if (!ExcluirComConfirmacao(DM->DsPlpg, q[u"plpgdes"].AsString(), QStringLiteral("o Plano de Pagamento"))) {
        // A refused deletion keeps the plan shown as it is stored.
        if (q.UpdatesPending()) {
            q.CancelUpdates();
            q.Open(plano);
        }
    }
}

void TFormPlpg::tbBuscarClick()
{
    MostrarPesquisaDataSource(TConsultaBusca("select plpgcod,plpgdes from plpg where plpgdes like :0 order by plpgdes"),
                              &DM->DsPlpg, &DM->QPlpg[u"plpgdes"], true);
}

void TFormPlpg::tbListagemClick()
{
    MostrarListagemImpressao(&DM->DsPlpg, QStringLiteral("Condições de Pagamento"),
                             QStringLiteral("select plpgcod,plpgdes from plpg order by plpgdes"));
}

} // namespace tavoren
