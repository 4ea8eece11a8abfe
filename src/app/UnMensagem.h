#pragma once
// Internal messages between users ("Mensagem": received, sent, new), the recipient picker ("Destinatários"), and
// the news items of the main window ("Novidades").

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

#include <functional>

class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QScrollArea;
class QTabWidget;

namespace tavoren {

class TFormMensagem : public TFormBase {
    Q_OBJECT
public:
    explicit TFormMensagem(QWidget* parent = nullptr);

    TQuery QueryRecebida, QueryEnviada;
    TDataSource DsRecebida, DsEnviada;
    TConstrutorTela Componentes{this};
    QTabWidget* PageControl1 = nullptr;
    QLineEdit* EditAssunto = nullptr;
    QPlainTextEdit *MemoPara = nullptr, *MemoCodigos = nullptr;

    void FormShow() override;
    void FormClose(TCloseAction& Action) override;
    void PageControl1Change();
    void bbParaClick();
    void bbEnviarMensClick();
    void bbRecebidasExcluirClick();
    void QueryRecebidaAfterScroll();
    // The picker's choice: a name into the memo, its code into the hidden list.
    void AdicionarDestinatario(const QString& Nome, int Codigo);

    // Reloads a list keeping its current message.
    void CarregarRecebidas();
    void CarregarEnviadas();

private:
    bool m_marcando = false;
};

class TFormMensagemPara : public TFormBase {
    Q_OBJECT
public:
    explicit TFormMensagemPara(TFormMensagem& Mensagem, QWidget* parent = nullptr);

    TQuery QueryDest;
    TDataSource DsDest;
    TConstrutorTela Componentes{this};

    void BitBtn2Click(); // "&Selecionar"
    void BitBtn1Click(); // "&Incluir"

private:
    TFormMensagem& m_mensagem;
};

class TFormNovidades : public TFormBase {
    Q_OBJECT
public:
    explicit TFormNovidades(QWidget* parent = nullptr);
    TConstrutorTela Componentes{this};
    int Codigo = 0;

    // The greeting and the item's whole text.
    void Carregar(int Novidade);
    void Label1Click();
};

// The main window's news list: one entry per news item the user still has to see; `Abrir` runs on a click with
// the item's code.
void MontarNovidades(QGroupBox* Grupo, QScrollArea* Lista, const std::function<void(int)>& Abrir);
// Opens a news item (modal); when the user no longer has it, its entry leaves the list.
void AbrirNovidade(QScrollArea* Lista, int Codigo);

} // namespace tavoren
