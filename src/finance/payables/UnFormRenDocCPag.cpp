#include "UnFormRenDocCPag.h"

#include "EventosConsulta.h"
#include "EventosMensagem.h"
#include "UnFormBaiRC.h"
#include "UnTelas.h"

#include <QAbstractButton>
#include <QPointer>

namespace tavoren {

TFormRenDocCPag::TFormRenDocCPag(QWidget* parent)
    : TFormRenDoc(TPoliticaRenegociacao::Pagar(),
                  {.Titulo = QStringLiteral("Renegocição de Títulos a Pagar"),
                   .PerguntaBaixa = QStringLiteral("Deseja abrir a rotina Baixa de Contas a Pagar para realizar a "
                                                   "operação?")},
                  parent)
{
    setObjectName(QStringLiteral("FormRenDocCPag"));
    if (auto* baixar = Componentes.Controle<QAbstractButton>(QStringLiteral("ToolButton4"))) {
        disconnect(baixar, &QAbstractButton::clicked, nullptr, nullptr);
        connect(baixar, &QAbstractButton::clicked, this, [this] { tbBaixarClick(); });
    }
}

QString TFormRenDocCPag::ParcelaNovoTitulo()
{
    return ParcelasMarcadas();
}

void TFormRenDocCPag::tbBaixarClick()
{
    if (!QueryDoc.Active() || QueryDoc.IsEmpty()) {
        MostrarMensagem(QStringLiteral("Selecione um documento para ser baixado."), tmInformacao);
        return;
    }
    AbrirBaixa();
}

void TFormRenDocCPag::AbrirBaixa()
{
    const QVariantList chave{QueryDoc[u"doccod"].AsInteger(), QueryDoc[u"docempparcod"].AsInteger()};
    const QString consulta = QStringLiteral(
        "select cdedoccod from cde join doc on doccod = cdedoccod and docempparcod = cdecprpgcprempparcod "
        "where cdedoccod = :0 and cdecprpgcprempparcod = :1 and docsta in (%1) limit 1");
    if (ExisteRegistro(consulta.arg(QStringLiteral("'LA','AN'")), chave)) {
        if (MostrarMensagem(QStringLiteral("Deseja abrir a rotina Baixa de Contas a Pagar para realizar a operação?"),
                            tmConfirmacao) != mrYes)
            return;
        // A settlement screen left open in either mode gives way to a new one in the payable mode.
        if (QPointer<QWidget> aberta = TelaAberta(QStringLiteral("TFormBaiRC")); aberta && aberta->close())
            delete aberta.data();
        auto* baixa = qobject_cast<TFormBaiRC*>(
            AbrirTelaModo(QStringLiteral("TFormBaiRC"), {{QStringLiteral("Tipo"), QStringLiteral("PAGAR")}}));
        if (!baixa)
            return;
        baixa->cbTipoData->setCurrentIndex(0);
        baixa->EditDev->setText(QString::number(QueryDoc[u"docdevparcod"].AsInteger()));
        baixa->EditNF->setText(QueryDoc[u"docnum"].AsString());
        baixa->DTPInicio->setDate(QueryDoc[u"docdlan"].AsDate());
        baixa->DTPFim->setDate(QueryDoc[u"docdlan"].AsDate());
        baixa->tbSelecionarClick();
    } else if (ExisteRegistro(consulta.arg(QStringLiteral("'BA'")), chave)) {
        MostrarMensagem(QStringLiteral("Documento já baixado!"), tmAdvertencia);
    }
}

} // namespace tavoren
