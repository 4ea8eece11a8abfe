#include "UnFormFolhaPagamento.h"

#include "UnPoliticaFolhaPagamento.h"
#include "UnServicoGerarFolhaPagamento.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/UnGridPintor.h"

namespace tavoren {

TFormFolhaPagamento::TFormFolhaPagamento(QWidget* parent)
    : TFormFolhaPagamentoBase(parent), DM(new TDMFolhaPagamento(this))
{
    Montar(DeclaracaoFormFolhaPagamento(),
           {QStringLiteral("Total Salário: "), QStringLiteral("Total Adicional: "),
            QStringLiteral("Total Ajuda de Custo: "), QStringLiteral("Total Desconto: "),
            QStringLiteral("Total Adiantamento: "), QStringLiteral("Total Salário Líquido: ")});
    m_pintor = new TGridPintor(DBGridItens, &DM->QIFolha);
    m_pintor->setParent(this);
    m_pintor->DefinirCampoGrupo(&DM->QIFolha[u"funparcod"]);
    Inicializar();
}

QStringList TFormFolhaPagamento::CamposEntrada() const
{
    return {QStringLiteral("funfolhasalario"), QStringLiteral("funfolhaadicional"), QStringLiteral("funfolhaajudacusto"),
            QStringLiteral("funfolhadesconto"), QStringLiteral("adiantsalario"), QStringLiteral("folhaiobs")};
}

void TFormFolhaPagamento::AoMudarDeRegistroFolha()
{
    Componentes.PreencherDescricoes(&DM->DsFolha);
}

void TFormFolhaPagamento::GerarFolha()
{
    TServicoGerarFolhaPagamento servico(DM->Codigo());
    servico.AoInformar = &TFormFolhaPagamentoBase::InformarProcesso;
    servico.Gerar();
}

void TFormFolhaPagamento::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    if (Key == Qt::Key_F2) {
        Key = 0;
        AjustarPercentual();
        return;
    }
    TFormFolhaPagamentoBase::FormKeyDown(Key, Shift);
}

void TFormFolhaPagamento::AjustarPercentual()
{
    TDataSet& itens = DM->QIFolha;
    TColumn* coluna = DBGridItens->SelectedColumn();
    TField* campo = coluna ? coluna->Field() : nullptr;
    if (!DM->QFolha.IsEditing() || !campo || coluna->ReadOnly() || campo->ReadOnly() || campo->Calculated() ||
        !campo->IsNumeric() || itens.IsEmpty())
        return;
    QString resposta;
    if (!PerguntarTexto(QStringLiteral("Ajuste em percentual"),
                        QStringLiteral("Informe o valor do ajuste em percentual para o campo ") +
                            campo->DisplayLabel() + u'.',
                        resposta))
        return;
    const TDecimal percentual = TDecimal::DeTextoDigitado(resposta).value_or(TDecimal());
    const QString nome = campo->FieldName();
    TControlesDesligados congelada(itens);
    const TBookmark posicao = itens.GetBookmark();
    for (itens.First(); !itens.Eof(); itens.Next()) {
        const TDecimal valor = itens[nome].AsDecimal();
        itens.Edit();
        itens[nome].SetAsDecimal(valor + PercentualCentavos(valor, percentual));
        itens.Post();
    }
    if (itens.BookmarkValid(posicao))
        itens.GotoBookmark(posicao);
}

} // namespace tavoren
