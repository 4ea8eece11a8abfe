/*
 * Builds the toolbar from a declaration and puts it above the screen's area, lets a screen add
 * buttons beside tbSair, and wraps the controller's save with its messages. A button can be added
 * only once the constructor has built the bar, since it takes its place and look from tbSair.
 */
#include "UnFormCRUD.h"
#include "framework/widgets/EventosDataSet.h"

#include "BotoesCadastro.h"
#include "framework/data/UnExcecaoDataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/VerificacoesDataSet.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace tavoren {

TFormCRUD::TFormCRUD(QWidget* parent)
    : TFormCRUDDataSet(parent)
{
    using F = TFormCRUD;
    // Static, so one declaration serves every instance: it names the buttons by member pointer,
    // and the builder made for this screen fills this screen's own.
    static const TDeclaracaoTela barra{
        Tela("", "").Margens(0),
        BotaoCadastro("tbNovo").Em(&F::tbNovo),
        BotaoCadastro("tbAlterar").Em(&F::tbAlterar),
        BotaoCadastro("tbGravar").Em(&F::tbGravar),
        BotaoCadastro("tbExcluir").Em(&F::tbExcluir),
        BotaoCadastro("tbBuscar").Em(&F::tbBuscar),
        BotaoCadastro("tbImprimir").Em(&F::tbImprimir),
        BotaoCadastro("tbListagem").Em(&F::tbListagem),
        BotaoCadastro("tbCopiar").Em(&F::tbCopiar),
        BotaoCadastro("tbAjuda").Em(&F::tbAjuda),
        BotaoCadastro("tbSair").AoClicar(&F::tbSairClick).Em(&F::tbSair),
        Espaco(),
    };
    // The toolbar stands above the screen's own area.
    ToolBar1 = new QWidget(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    TConstrutorTela(this).Construir(ToolBar1, barra);
    if (auto* l = qobject_cast<QVBoxLayout*>(layout()))
        l->insertWidget(0, ToolBar1);
}

QToolButton* TFormCRUD::AdicionarBotao(const QString& Nome, const QStringList& Textos)
{
    auto* grade = qobject_cast<QGridLayout*>(ToolBar1->layout());
    int linha = 0, coluna = 0, linhas = 0, colunas = 0;
    grade->getItemPosition(grade->indexOf(tbSair), &linha, &coluna, &linhas, &colunas);
    // tbSair gives up its cell and moves one column right: from column 9, the new button takes 9,
    // tbSair 10 and the stretch goes to 11. Repeated calls thus line up in call order.
    grade->removeWidget(tbSair);
    auto* botao = new QToolButton(ToolBar1);
    botao->setObjectName(Nome);
    botao->setFocusPolicy(tbSair->focusPolicy());
    botao->setToolButtonStyle(tbSair->toolButtonStyle());
    botao->setSizePolicy(tbSair->sizePolicy());
    int largura = 0;
    // Each caption is set in turn because sizeHint measures the current text; the button style is
    // set before this since it changes the width.
    for (const QString& texto : Textos) {
        botao->setText(texto);
        largura = qMax(largura, botao->sizeHint().width());
    }
    botao->setMinimumWidth(largura);
    botao->setText(Textos.value(0));
    grade->addWidget(botao, linha, coluna);
    grade->addWidget(tbSair, linha, coluna + 1);
    // The free space stays after the last button.
    grade->setColumnStretch(coluna + 1, 0);
    grade->setColumnStretch(coluna + 2, 1);
    return botao;
}

void TFormCRUD::GravarPeloControle(const std::function<void()>& Antes,
                                   const std::function<QString(const std::exception&)>& Mensagem)
{
    TDataSet* q = Controle() ? Controle()->DataSet() : nullptr;
    if (!q || !q->IsEditing())
        return;
    try {
        // Inside the try, so a check that throws stops the save before Post and is handled like a
        // failed one.
        if (Antes)
            Antes();
        Controle()->Gravar();
        AvisarGravacao(this);
    } catch (const TExcecaoDataSet& e) {
        // Stands before the general handler, so Mensagem never words a refused field; an EAbort
        // ends the save without a message. The last handler resumes the edit only when the dataset
        // has left editing with its update still pending, as after a failed ApplyUpdates.
        MostrarExcecaoDataSet(e);
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        // Nothing was written: the record is back in edit as typed.
        if (q->Active() && !q->IsEditing() && q->UpdatesPending())
            q->RetomarEdicao();
        if (Mensagem)
            MostrarMensagem(Mensagem(e), tmAdvertencia);
        else
            TratarExcecaoAplicacao(this, e);
    }
}

} // namespace tavoren
