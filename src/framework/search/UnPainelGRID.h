#pragma once
// An entry panel above a grid: edits, masked edits and combo boxes bound to the fields of the grid's dataset.
// Enter on the confirming control writes the panel into the dataset as a new row, or over the row with the same
// key; a key typed that already exists asks whether to alter it (the panel is filled from the row) or delete it.
// Totals over the written rows go to the screen as TGridCustomizado's do.

#include "framework/data/UnGerenciadorTotais.h"

#include <QObject>
#include <QPointer>
#include <QVariant>

#include <functional>

class QLineEdit;

namespace tavoren {

class TCriadorLookup;
class TDBGrid;

// Role 0: key field; 2: confirming control; any other value: a plain field.
struct TPainelCampo {
    QPointer<QWidget> Controle; // QLineEdit (a masked edit too) or QComboBox
    QString Campo;
    quint8 Papel = 1;
    bool Manter = false; // not cleared after a row is written
};

class TPainelGRID : public QObject {
    Q_OBJECT
public:
    explicit TPainelGRID(TDBGrid* Grid);

    void AdicionarCampo(TField* Campo, QWidget* Controle, quint8 Papel, bool ManterAposAdicionar = false);
    // The lookup of the key code: its code edit's exit runs the lookup's own handler, or searches and then asks
    // about an existing row.
    void DefinirLookup(TCriadorLookup* Lookup);
    void AdicionarTotal(TField* Campo, quint8 Tipo);
    // Writes the panel into the dataset; problems are shown as warnings (the faulty control focused).
    void GravarLinha();
    // The typed key exists: asks Alterar (fill the panel) / Excluir (delete the row) / Cancelar.
    void TratarRegistroExistente();
    // Double click on the grid: the current row's keys into the key controls, then on past the last one.
    void CarregarChavesDaLinha();
    void LimparPainel();
    void CarregarLinhaNosControles();
    QVariant MontarChave(QString* nomes = nullptr) const;
    QWidget* ObterControleCampo(const TField* Campo) const;

    TGerenciadorTotais& Totais() { return m_totais; }
    TTotalizarEvento AoTotalizar;
    std::function<void()> AoAntesAdicionar;

private:
    TDataSet* DataSet() const;
    void CopiarPainelParaCampos();
    void Totalizar();
    QList<const TPainelCampo*> Chaves() const;

    QList<TPainelCampo> m_campos;
    QPointer<TDBGrid> m_grid;
    QPointer<TCriadorLookup> m_lookup;
    QPointer<QWidget> m_confirmacao;
    int m_quantidadeChaves = 0;
    TGerenciadorTotais m_totais;
    TBookmark m_linhaForaDosTotais; // a row taken out of the totals whose write failed while it stayed in edit
};

} // namespace tavoren
