#pragma once
// The long texts of a row kept out of its dataset: memo columns that the row's update never writes (so that a
// save never sends them back unchanged over another station's edit), loaded into their memos with the row and
// written with statements of their own, each only when its text changed since it was loaded.
//
//     TTextosLongos Textos{"cli", "cliparcod", {{MemoObs, "cliobs"}, {MemoRefEnt, "clirefent"}}};
//     Textos.Carregar(codigo);          // when the row is loaded (0: the memos emptied)
//     Textos.Gravar(codigo);            // inside the save's transaction
//
// On a declared screen the memos are the lines marked TextoLongo() (TConstrutorTela::TextosLongos), and the
// texts can follow the rows of the dataset themselves (Acompanhar).

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

class QPlainTextEdit;

namespace tavoren {

class TDataSet;

class TTextosLongos {
public:
    // Table, key column and memo/column pairs are the program's own names, never data.
    TTextosLongos(QString tabela, QString chave, QList<QPair<QPlainTextEdit*, QString>> textos);

    // The row's texts into the memos (one SELECT); a code of 0 (or '') empties them.
    void Carregar(const QVariant& codigo);
    // Writes the memos whose text differs from the one loaded, and those in `sempre`; values bound.
    void Gravar(const QVariant& codigo, const QList<QPlainTextEdit*>& sempre = {});
    // After the save's commit: the memos' texts become the loaded ones.
    void Confirmar();
    // The texts follow the rows of `DataSet`, whose key field is the key column: loaded after each scroll (an
    // inserted row's too: a new key names no row, the memos are emptied) and each cancel, before the handlers the
    // dataset gets later. This object lives as long as the dataset is used.
    void Acompanhar(TDataSet& DataSet);

private:
    QString m_tabela, m_chave;
    QList<QPair<QPlainTextEdit*, QString>> m_textos;
    QStringList m_carregados;
};

} // namespace tavoren
