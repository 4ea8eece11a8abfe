/*
 * Asks for a reason and a remark, then deletes the record on which the calling screen stands.
 * Origem drives the whole flow: it selects the reason list through TipoMotivo, decides whether
 * confirming is possible and picks the deletion in excluir. Origem and DsOrigem have to be set by
 * the caller, Origem before the first show, because FormShow lowers its case and links the reason
 * lookup once. excluir reports failure by throwing, so the dialog closes with mrOk only when
 * nothing was thrown.
 */
#include "UnFormExc.h"

#include "UnServicoCarregamento.h"
#include "finance/services/UnServicoEstornoLancamentoMovCaixa.h"
#include "framework/data/DataSet.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "sales/rules/UnAuxiliaresPedido.h"

#include <QLineEdit>
#include <QToolButton>

namespace tavoren {

namespace {

// Counts the living TFormExc objects, not the visible ones: a dialog that was created but not yet
// shown already makes Aberta() true, and one that was closed counts until it is destroyed.
int g_abertas = 0;

// The deletion of an order failed: the user is told in the dialog's words, not the database's.
class EExclusaoPedido : public std::runtime_error {
public:
    // ToolButton5Click reads what() with QString::fromUtf8, so this literal has to be encoded as
    // UTF-8 for its accents to show.
    EExclusaoPedido() : std::runtime_error("Problema na exclusão!") {}
};

} // namespace

TFormExc::TFormExc(QWidget* parent)
    : TFormBase(parent)
{
    DefinirAjudaBotao(this, 54);
    Componentes.Construir(AreaCliente(), DeclaracaoFormExc(), {});
    setWindowTitle(QStringLiteral("Confirma Exclusão"));
    ++g_abertas;
}

TFormExc::~TFormExc()
{
    --g_abertas;
}

bool TFormExc::Aberta()
{
    return g_abertas > 0;
}

// Compares a lowercased copy, so "FormPV" gives 'P' even before FormShow has normalised Origem.
// "formpc" and "formpc2" have a reason kind here, yet ToolButton5Click refuses them.
QChar TFormExc::TipoMotivo(const QString& Origem)
{
    const QString o = Origem.toLower();
    if (o == QLatin1String("formpv") || o == QLatin1String("formpc") || o == QLatin1String("formpc2")
        || o == QLatin1String("formpvbalcao"))
        return u'P';
    if (o == QLatin1String("formcar") || o == QLatin1String("formcarpv"))
        return u'C';
    if (o == QLatin1String("formlanccx"))
        return u'L';
    return {};
}

const TLookup* TFormExc::lookupMotivo() const
{
    switch (TipoMotivo(Origem).unicode()) {
    case 'P':
        return &Lookups::MotivoExclusaoPedido;
    case 'C':
        return &Lookups::MotivoExclusaoCarga;
    case 'L':
        return &Lookups::MotivoExclusaoCaixa;
    default:
        return nullptr;
    }
}

void TFormExc::FormShow()
{
    TFormBase::FormShow();
    Memo1->clear();
    // ToolButton5Click and excluir compare Origem with lowercase literals without folding it
    // themselves, so it is normalised before either can run.
    Origem = Origem.toLower();
    // The reasons offered are those of the origin's kind.
    if (!m_ligado) {
        if (const TLookup* l = lookupMotivo())
            l->Ligar(EditMot, {EditMotDes}, bbMot);
        // Set even when the origin has no lookup: the link is tried on the first show only, so the
        // kind of Origem must be settled by then.
        m_ligado = true;
    }
    EditMot->setFocus();
}

void TFormExc::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    // Escape goes through the same question as the cancel button; a Key of 0 marks the key as
    // handled.
    if (Key == Qt::Key_Escape) {
        Key = 0;
        tbSairClick();
        return;
    }
    // Up and Down walk through the fields like Shift+Tab and Tab. In the remark they must still
    // move the cursor between lines, hence the exception for a focused QPlainTextEdit.
    if ((Key == Qt::Key_Up || Key == Qt::Key_Down) && !qobject_cast<QPlainTextEdit*>(focusWidget())) {
        focusNextPrevChild(Key == Qt::Key_Down);
        Key = 0;
        return;
    }
    TFormBase::FormKeyDown(Key, Shift);
}

void TFormExc::tbSairClick()
{
    if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) == mrYes)
        SetModalResult(mrCancel);
}

// The checks run from origin to reason to remark and stop at the first failure, so nothing is
// deleted until all have passed.
void TFormExc::ToolButton5Click()
{
    const QChar tipo = TipoMotivo(Origem);
    const bool conhecida = tipo != QChar() && Origem != QLatin1String("formpc") && Origem != QLatin1String("formpc2");
    if (!conhecida) {
        // Nothing is deleted for a screen whose deletion this dialog does not know.
        MostrarMensagem(QStringLiteral("Exclusão não disponível para esta tela."), tmAdvertencia);
        return;
    }
    const QString codigo = EditMot->text().trimmed();
    if (codigo.isEmpty()) {
        MostrarMensagem(QStringLiteral("Informe o motivo da exclusão."), tmAdvertencia);
        EditMot->setFocus();
        return;
    }
    // The pointer cannot be null here, since origins without a reason kind were turned away above.
    if (!lookupMotivo()->Existe(codigo)) {
        MostrarMensagem(QStringLiteral("Código \"Motivo\" inexistente!"), tmAdvertencia);
        EditMot->setFocus();
        return;
    }
    const QString texto = Memo1->toPlainText();
    // Only the measure is trimmed: "  erro  " counts as 4 and is refused, while an accepted text
    // is passed on with its outer spaces.
    if (texto.trimmed().size() < 15) {
        MostrarMensagem(QStringLiteral("Informe a observação da exclusão com no mínimo 15 caracteres."), tmAdvertencia);
        Memo1->setFocus();
        return;
    }
    try {
        excluir(codigo.toInt(), texto);
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    MostrarMensagem(QStringLiteral("Exclusão efetuada."), tmInformacao);
    SetModalResult(mrOk);
}

void TFormExc::excluir(int Motivo, const QString& Texto)
{
    // A missing data source, a closed data set and an empty one all end in the same exception,
    // before any field is read.
    TDataSet* origem = DsOrigem ? DsOrigem->DataSet() : nullptr;
    if (!origem || !origem->Active() || origem->IsEmpty())
        throw std::runtime_error("Nenhum registro a excluir.");
    const int empresa = Sessao().Empresa;
    if (Origem == QLatin1String("formpv") || Origem == QLatin1String("formpvbalcao")) {
        const int pedido = (*origem)[u"pvcod"].AsInteger();
        const int empresaPedido = (*origem)[u"pvempparcod"].AsInteger();
        try {
            // The order, its reservation and, at the counter, a load it was alone on: all or nothing.
            TControleTransacao::Executar(this, [&] {
                ExcluirPedido(pedido, empresaPedido, Motivo, Texto);
                // Leaves only the lambda: for "formpv" the transaction's work ends here.
                if (Origem != QLatin1String("formpvbalcao"))
                    return;
                const int carga = AbrirConsultaValor(QStringLiteral("select pvcarcod from pv where pvcod = :0 and "
                                                                    "pvempparcod = :1 "),
                                                     QVariantList{pedido, empresa})
                                      .toInt();
                // The excluded order's row is still in pv, as the read of pvcarcod above relies
                // on, so it is left out of the count by pvcod. If order 42 was alone on load 7 the
                // count is 0 and the load becomes "EX"; with one more order it is 1 and the load
                // stays. A null load number reads as 0 and skips both statements.
                if (carga > 0
                    && AbrirConsultaValor(QStringLiteral("select count(pvcod) from pv where pvcarcod = :0 and pvcod <> "
                                                         ":1 and pvempparcod = :2"),
                                          QVariantList{carga, pedido, empresa})
                               .toInt()
                           <= 0)
                    ExecutarComando(QStringLiteral("update car set carsta='EX',cartmecod=:0,caraltusuparcod=:1,"
                                                   "caralthorario=now(),caracao='EXCLUSÃO' where carcod=:2 and "
                                                   "carempparcod=:3"),
                                    QVariantList{Motivo, ObterCodigoUsuario(), carga, empresa});
            });
        } catch (const std::exception&) {
            // Only order deletions get this fixed text; exceptions from the load and cash services
            // below reach the user with their own message.
            throw EExclusaoPedido();
        }
        return;
    }
    if (Origem == QLatin1String("formcar") || Origem == QLatin1String("formcarpv")) {
        TServicoCarregamento(origem->FieldByName(QStringLiteral("carcod")).AsInteger(), empresa).Excluir(Motivo);
        return;
    }
    // "formlanccx"
    TServicoEstornoLancamentoMovCaixa().Estornar((*origem)[u"cxmvempparcod"].AsInteger(),
                                                 (*origem)[u"cxmvcod"].AsInteger(), Texto, Motivo);
}

} // namespace tavoren
