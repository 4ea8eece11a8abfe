#pragma once
// The payables search dialog: the live installments of payable entries under the filters (every value bound; no
// company given is the logged-in one), narrowed by typing into a grid column; the chosen entry is loaded into the
// caller's account query (parameters 0 and 1: entry and company). Entries pending approval are drawn in red.

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QGroupBox>

namespace tavoren {

class TDBGrid;

class TFormCPagBusca : public TFormBase {
    Q_OBJECT
public:
    // `Contas`: the payables screen's account query, reopened on the chosen entry.
    explicit TFormCPagBusca(TQuery& Contas, QWidget* parent = nullptr);

    TQuery QueryLoc;
    TDataSource DsLoc;
    TConstrutorTela Componentes{this};

    QLineEdit *EditParceiro = nullptr, *EditUsuario = nullptr, *EditNota = nullptr, *EditDoc = nullptr,
              *EditNN = nullptr, *EditValor = nullptr, *EditEmpresa = nullptr, *EditTC = nullptr,
              *EditConta = nullptr;
    QDateEdit *DTPInicio = nullptr, *DTPFim = nullptr;
    QCheckBox* CheckQData = nullptr;
    QComboBox* cbTipoData = nullptr;
    QGroupBox* rgTipo = nullptr; // "Todos", "Aprovados", "Pendentes"
    TDBGrid* DBGridLoc = nullptr;

    // Rebuilds and opens the list.
    void Selecionar();
    // Loads the current row's entry into the caller and closes with OK (nothing on an empty list).
    void Escolher();
    // Makes a column the search column (a title click).
    void SelecionarColunaBusca(int Coluna);
    // The typed search in the grid (its key press).
    void DBGridLocKeyPress(QChar& Key);

    QString ColunaBusca() const { return m_coluna; }
    QString TextoBusca() const { return m_texto; }

    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;

private:
    void ajustarColuna(const QString& Campo);
    void reabrir();
    void mostrarColuna();

    TQuery& m_contas;
    QString m_sqlBase;           // the list's statement before the column search is put in
    QString m_coluna = QStringLiteral("cprcod");
    bool m_colunaTexto = false;
    QString m_texto;
};

const TDeclaracaoTela& DeclaracaoFormCPagBusca();

} // namespace tavoren
