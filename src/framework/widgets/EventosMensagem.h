#pragma once
// The message box and the small modal dialogs of the shared routine library. Each dialog exists only while its
// routine runs; the modal part goes through the answer provider (ProvedorRespostas.h).

#include "ProvedorRespostas.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

class QWidget;

namespace tavoren {

// The message box: the login in upper case on the first line, then the message; the kind (TTipoMensagem flag
// bits) chooses icon, caption and buttons. Returns the button pressed: 1 OK, 2 Cancel (also Esc), 6 Yes (or
// "&Alterar"), 7 No (or "&Excluir"). Never throws. A message holding what the user was last told of a lost
// connection (a screen's catch showing the EConexaoPerdida's text, alone or after words of its own) is not shown
// again: it answers OK at once (RepeteAvisoConexao, Database.h).
int MostrarMensagem(const QString& Mensagem, quint8 Tipo);

// "Registro já existente. O que deseja fazer?" with Alterar / Excluir / Cancelar; Excluir is confirmed with
// "Tem certeza que deseja excluir?". Returns "mrAlterar", "mrExcluir" or "mrCancelar".
QString PerguntarRegistroExistente();

// "Informe um " + Texto, as a warning.
void AvisarInformeUm(const QString& Texto);

// An input box. Returns false when cancelled, leaving `Valor` as it was; on OK `Valor` holds the answer.
bool PerguntarTexto(const QString& Titulo, const QString& Rotulo, QString& Valor);

// The printer choice dialog with `Mensagem` in its panel. Empty variant when cancelled, otherwise a list of four:
// the chosen printer's port (text), 0, 0 and the number of copies (1 to 999).
QVariant MostrarEscolhaImpressora(const QString& Mensagem);
// The same with a port chosen first in the list when it is one of its printers (a layout's own, say).
QVariant MostrarEscolhaImpressora(const QString& Mensagem, const QString& PortaSugerida);
// The port chosen in the printer dialog, '' when it was cancelled.
QString ObterPortaImpressora();

// The print manager for an operation key ("RASCUNHO_NF", "MAPA_SEP_PED", "MAPA_SEP_CAR", "PEDIDO_VENDA",
// "ROMANEIO") and its parameter text ("name=value&..."), shown modally.
void MostrarGerenciadorImpressao(const QString& Operacao, const QString& Parametros);

// The windows above belong to other parts of the program, which register how to make them at start-up. A printer
// dialog has the children "PanelMensagem" (a QLabel, or any widget with a "text" property), "LabelPorta"
// (QLabel) and "SpinEdit1" (QSpinBox). Without a registered window the routines throw std::logic_error.
using TFabricaEscolhaImpressora = std::function<std::unique_ptr<QWidget>()>;
using TFabricaGerenciadorImpressao =
    std::function<std::unique_ptr<QWidget>(const QString& operacao, const QString& parametros)>;
void DefinirFabricaEscolhaImpressora(TFabricaEscolhaImpressora fabrica);
void DefinirFabricaGerenciadorImpressao(TFabricaGerenciadorImpressao fabrica);

} // namespace tavoren
