#pragma once
// The grid of the tax-rule screens (taxation per product, and the NCM, entry, benefit and transfer rules that reuse
// it): one row per key (a product, an NCM ...) and combination the key can meet, the rule's value as its only
// editable column. Rows without a rule are drawn in red. While editing, F7 copies the current row's value to every
// row of the current key and F8 only to the rows without a rule; with Ctrl held, the same over the rows of every
// listed key, under the wait window with its progress, returning to the row it started from. A row whose value
// differs from the one read is marked changed; the screen writes the marked rows.
//
//     TGradeRegras g(DBGridRegras, QueryRegras, {.CampoChave = "procod", .CampoValor = "gtcod", .CampoDescricao =
//                    "gtdes", .CamposLinha = {"regtribcod", "uforig", "ufdest"}, ...});
//
// The rules dataset holds every key's rows (cached, never applied); the screen filters it to the current key
// (FiltrarChave) and walks it unfiltered for Ctrl.

#include "framework/data/DataSet.h"

#include <QObject>
#include <QString>
#include <QStringList>

namespace tavoren {

class TDBGrid;

struct TConfiguracaoGradeRegras {
    QString CampoChave;      // the key the rows belong to ("procod")
    QString CampoValor;      // the rule's value, the editable column ("gtcod"); 0 or less is no rule
    QString CampoDescricao;  // the value's description, copied with it ("gtdes")
    QString CampoPresente;   // "S" when the row has a rule
    QString CampoAlterado;   // "S" once its value differs from the one read
    QStringList CamposLinha; // what tells a key's rows apart (regime, origin, destination)
    QString PerguntaChave;   // the question before F7/F8 on the current key's rows
    QString PerguntaTodas;   // the question before Ctrl+F7/F8 on every key's rows
    // Further editable value columns, each {value, description}: F7/F8 repeat the one current in the grid (the
    // value column above among them), and nothing on another column.
    QList<QPair<QString, QString>> ColunasValor;
    // When set, F7/F8 copy these fields of the current row together, from any column (the entry rules repeat rate,
    // CFOP and CST at once); the row's own before-post then marks it.
    QStringList CamposRepetidos;
};

class TGradeRegras : public QObject {
    Q_OBJECT
public:
    TGradeRegras(TDBGrid* Grade, TDataSet& Regras, TConfiguracaoGradeRegras Configuracao);

    // Editing: the value columns writable, F7 and F8 active.
    void DefinirEdicao(bool Editando);
    bool Editando() const { return m_editando; }
    // Shows the rows of one key only.
    void FiltrarChave(const QVariant& Chave);
    // Copies the current row's value over the current key's rows (`Todas`: every key's); `Sobrescrever` (F7) every
    // row, else (F8) the rows without a rule. Asks first; false when the answer is no.
    bool Repetir(bool Sobrescrever, bool Todas);
    // The before-post of a rules row: marked changed when the value differs from the one read; present when above 0.
    void AntesGravarLinha(TDataSet& DataSet);
    // The values read of every row, kept after a selection (the changed mark compares with them).
    void GuardarValoresLidos();

private:
    void Copiar(const QStringList& Campos, const QVariantList& Valores, bool Sobrescrever);
    QString ChaveLinha(TDataSet& d) const;

    TDBGrid* m_grade;
    TDataSet& m_regras;
    TConfiguracaoGradeRegras m_config;
    bool m_editando = false;
    QHash<QString, int> m_lidos; // key + row -> value read
};

} // namespace tavoren
