#pragma once
// Keeps a memo in step with a long text column of a row that the screen does not edit through its dataset:
//
//     TMemoCRUD memo(MemoBloqObs, QueryConf["ccpcod"], "select ccpbloqobs from confclipadrao where ccpcod = :0",
//                    "update confclipadrao set ccpbloqobs = :0 where ccpcod = :1");
//     memo.Carregar();   // whenever the dataset moves to another row
//     memo.Gravar();     // inside the save, after the row itself is saved (joins the running transaction)

#include <QPointer>
#include <QString>
#include <QWidget>

namespace tavoren {

class TField;

class TMemoCRUD {
public:
    // `Memo`: a QPlainTextEdit or QTextEdit (not owned). SELECT: parameter 0 the key, first column the text.
    // UPDATE: parameter 0 the text, parameter 1 the key.
    TMemoCRUD(QWidget* Memo, TField& CampoChave, const QString& SQLSelect, const QString& SQLUpdate);

    // A NULL or empty key clears the memo without a query; otherwise the memo gets the SELECT's first column.
    // The memo's text is remembered.
    void Carregar();
    // Writes the memo's text when it differs from the one remembered; true when it wrote.
    bool Gravar();

private:
    QPointer<QWidget> m_memo;
    TField& m_chave;
    QString m_texto;
    QString m_select;
    QString m_update;
};

} // namespace tavoren
