/*
 * Offers five imports, sends the chosen one as a command with its argument to a configured host
 * and port, and logs the exchange in a read-only memo. The choice travels as the index of the
 * radio group, which picks a row of the command table.
 */
#include "UnFormImportPC.h"

#include "UnFormBckUp.h"
#include "framework/widgets/EventosTela.h"
#include "platform/TrocaLinhas.h"

#include <QGroupBox>
#include <QPlainTextEdit>
#include <QSettings>

namespace tavoren {

TFormImportPC::TFormImportPC(QWidget* parent) : TFormBase(parent)
{
    static const TDeclaracaoTela t{
        Tela("FormImportPC", "Importadora PC").Dimensoes(600, 420).Margens(4),
        Faixa("PanelTitulo", "IMPORTADORA PC"),
        Linha(),
        Painel("PanelBarra"),
          Botao("tbExecutar", "&Executar").AoClicar(&TFormImportPC::tbExecutarClick),
          Botao("tbAjuda", "A&juda"),
          Botao("tbSair", "&Sair").AoClicar(&TFormImportPC::tbSairClick),
        Fim(),
        Linha(),
        Opcoes("RadioGroup1", "", "").Itens({"Cliente 69/73", "Produto 69/73", "Preço 69", "Preço 73", "Estoque 69/73"}),
        Linha(),
        Memo("Memo1", "", "").SomenteLeitura().Em(&TFormImportPC::Memo1).Esticada(),
    };
    Componentes.Construir(AreaCliente(), t);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Preselects the first option; setting the property by name avoids depending on the button's
    // class.
    if (auto* primeiro = findChild<QWidget*>(QStringLiteral("RadioGroup1_0")))
        primeiro->setProperty("checked", true);
}

void TFormImportPC::tbExecutarClick()
{
    // Rows follow the order of the options in RadioGroup1: index 3, "Preço 73", sends
    // ImportarPreco2 with "73". A new option needs a row here and a higher limit in qBound below.
    static const char* const comandos[][2] = {{"ImportarCliente", "69"}, {"ImportarProduto", "69"},
                                              {"ImportarPreco2", "69"},  {"ImportarPreco2", "73"},
                                              {"ImportarEstoque", "69"}};
    // With nothing selected, an index of -1 becomes 0, so the table is not read out of bounds.
    const int opcao = qBound(0, Componentes.Controle<QGroupBox>(QStringLiteral("RadioGroup1"))->property("ItemIndex").toInt(), 4);
    Memo1->clear();
    Memo1->appendPlainText(QStringLiteral("Conectando..."));
    // Read at each click, so changed settings apply to the next run without reopening the screen.
    const QSettings ajustes(QStringLiteral("Tavoren"), QStringLiteral("Tavoren"));
    TTrocaLinhas troca;
    troca.Host = ajustes.value(QStringLiteral("ImportarPC/Host"), QStringLiteral("127.0.0.1")).toString();
    troca.Porta = quint16(ajustes.value(QStringLiteral("ImportarPC/Porta"), 45256).toUInt());
    troca.Enviar = {QString::fromLatin1(comandos[opcao][0]), QString::fromLatin1(comandos[opcao][1])};
    troca.Fim = QStringLiteral("fim");
    try {
        TrocarLinhasLog(troca, Memo1);
    } catch (const std::exception& e) {
        TratarExcecaoAplicacao(this, e);
    }
}

} // namespace tavoren
