#pragma once
// An entry panel: a small group of plain edits over a grid of one side dataset of a register (a client's
// partners, a supplier's reverse tax codes ...). A register places panels on its pages; each is a group box whose
// children carry fixed object names, declared by the panel (Construir).
//
// The protocol shared by the panels: leaving the key edit with a changed value that names an existing row asks
// "Alterar" (the row into the panel) / "Excluir" (the row deleted) / "Cancelar" (the panel cleared); Enter in the
// confirming edit checks the panel and writes it over the row with the same key or as a new row; a double click
// on the grid brings the row's key back into the key edit and asks the same question; leaving the group box
// clears the panel. Refusals are warnings that keep what was typed.

#include "framework/widgets/ConstrutorTela.h"

#include <QDate>
#include <QGroupBox>
#include <QHash>
#include <QPointer>

namespace tavoren {

class TDataSource;
class TField;
class TLookup;

// A refusal of the panel: the message and the control to correct.
struct TRecusaPainel {
    QString mensagem;
    QWidget* controle = nullptr;
};

class TPainelEntrada : public QGroupBox {
    Q_OBJECT
public:
    TPainelEntrada(const QString& titulo, const QString& nome, TDataSource& fonte, QWidget* parent = nullptr);

    TDBGrid* Grade = nullptr;
    QLineEdit* Chave() const { return m_chave; }
    QLineEdit* Confirmacao() const { return m_confirmacao; }

    // The entry controls follow the register's state (and, for some panels, a management right).
    void Habilitar(bool editando, bool gerencial);
    bool PrecisaDireitoGerencial() const { return m_gerencial; }
    // Enter in the confirming edit.
    void Confirmar();
    // Leaving the key edit; `alterado` also when the text equals the one it was entered with.
    void SairChave(bool alterado);
    // Double click on the grid.
    void CarregarChaveDaGrade();
    virtual void Limpar();

protected:
    // Checks the panel; throws TRecusaPainel.
    virtual void Validar() = 0;
    // Writes the panel into the dataset.
    virtual void Escrever() = 0;
    // The key typed; '' when it names nothing (an invalid or unknown code).
    virtual QString ChaveDigitada();
    // Positions the dataset on the row of the key; false when there is none.
    virtual bool Localizar(const QString& chave) = 0;
    // "Alterar": the current row into the panel.
    virtual void Carregar() {}
    virtual void AposExcluir() {}
    // The text the grid's current row gives the key edit.
    virtual QString ChaveDaLinha() = 0;

    // The panel's controls from its declaration (the grid's data source is "tabela"): plain edits (tag "valor":
    // numbers, right aligned; "maiusculas": upper case as typed; Tamanho: the most characters), lists, code edits
    // with their lookup (space or the button open the list, digits only) and the grid.
    void Construir(const TDeclaracaoTela& declaracao);
    // Values of the code edits' lookups (the client's alternative reps': the main rep).
    virtual QVariantList ValoresLookup() const { return {}; }
    void DefinirChave(QLineEdit* e);
    // The confirming edit: Enter writes the row; with `EscolhaConfirma`, so does a code taken from its lookup's list.
    void DefinirConfirmacao(QLineEdit* e, bool EscolhaConfirma = false);
    void Recusar(const QString& mensagem, QWidget* controle) const { throw TRecusaPainel{mensagem, controle}; }
    // A code edit's validation on leaving: true when it names a known code (its description filled).
    bool ValidarCodigo(QLineEdit* e);
    // A code edit's search list; true when a row was taken.
    bool Pesquisar(QLineEdit* e);
    const TLookup* LookupDe(QLineEdit* e) const;
    // Text of a date edit as a date (invalid when empty); a typed date that is not valid refuses silently after
    // the warning of the date check.
    QDate LerData(QLineEdit* e);
    static QString TextoData(const TField& f);

    // The plain edits declared with a column (TItem::Coluna), by the column's type: a date "dd/MM/yyyy" (empty:
    // null), a number "#,##0.00" (empty: 0), any other value trimmed (empty: null). CarregarColunas shows the
    // dataset's current row; LerColunas reads the edits (a date refused as LerData refuses it) before the row is
    // appended or edited, EscreverColunas writes what it read into that row.
    struct TValorColuna {
        QString Coluna;
        QVariant Valor; // null: the column cleared
    };
    void CarregarColunas();
    QList<TValorColuna> LerColunas();
    void EscreverColunas(const QList<TValorColuna>& Valores);

    TDataSource& m_fonte;
    TConstrutorTela m_componentes{this};
    QHash<QLineEdit*, TConstrutorTela::TLookupConstruido> m_lookups;
    QPointer<QLineEdit> m_chave, m_confirmacao;
    QList<QWidget*> m_controles;  // cleared with the panel, enabled with it
    QList<QLineEdit*> m_descricoes;
    QLineEdit* m_descricaoChave = nullptr;
    QAbstractButton* m_botaoChave = nullptr;
    bool m_gerencial = false;
    bool m_adicionando = false;

private:
    struct TEditColuna {
        QLineEdit* Edit;
        QString Coluna;
    };
    QList<TEditColuna> m_colunas;
    QString m_textoEntrada;
};

// Places a panel in the first free row of a declared page or group (a row left empty for it, or the next one).
void ColocarPainel(QWidget* Onde, QWidget* Painel, int Linha = -1);

} // namespace tavoren
