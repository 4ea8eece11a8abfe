#pragma once
// What the cheque and protest lists share: the code of a filter edit, the columns of the current row the clerk
// changed since the list was read (what their services write, and nothing else), the grid's marks and search, the
// grid's look after a selection, a save whose refusal is told, and the cheque columns of the custody grids.

#include "framework/data/ComandoSQL.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/DeclaracaoTela.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QWidget;

namespace tavoren {

class TDataSet;
class TDBGrid;
class TGridCustomizado;

// The edit's whole number; 0 when it holds none.
int CodigoFiltro(const QLineEdit* Edit);

// Of `Campos`, those of the current record whose value differs from the one read (NULL counts), with their values.
QList<std::pair<QString, QVariant>> CamposAlterados(TDataSet& Lista, std::initializer_list<const char*> Campos);

// The conditions on a list of titles `d` of the filter edits that hold something: collection type and debtor by
// code, cheque number and invoice containing the text, every value bound.
TTrechoSQL FiltrosTitulos(const QLineEdit* Cobranca, const QLineEdit* Devedor, const QLineEdit* Documento,
                          const QLineEdit* NotaFiscal);

// Marks on the grid's first column, a clicked title searching its column ("Busca de Documentos", "Documento não
// encontrado.").
TGridCustomizado* MarcasDocumentos(TDBGrid* Grade);

// After a selection: with rows the grid is editable and the save enabled; empty, read only with row select.
void MostrarLista(TDataSet& Lista, TDBGrid& Grade, QWidget* Gravar);

// Runs a save; an abandoned one says nothing, a refusal or failure is shown as a warning.
void GravarAvisando(const std::function<void()>& Gravar);

// The protest screens' filter group, opened ("GroupBoxFiltro" "Filtro") and closed here: the period by launch or
// due date ("ComboData", "DTPVenc1", "DTPVenc2", "CheckQData"), "EditDoc", "EditNF", then the collection type
// ("EditTCCod", any type) and the debtor ("EditDev", captioned `Devedor`), `FimLinha` after them. The screens find
// the controls by these names.
std::vector<TItem> FiltroTitulos(const char* Devedor, std::initializer_list<TItem> FimLinha = {});

// The controls of FiltroTitulos found on the screen built from it.
struct TControlesFiltro {
    QComboBox* ComboData = nullptr;
    QDateEdit *DTPVenc1 = nullptr, *DTPVenc2 = nullptr;
    QCheckBox* CheckQData = nullptr;
    QLineEdit *EditDoc = nullptr, *EditNF = nullptr, *EditTCCod = nullptr, *EditDev = nullptr;
};
TControlesFiltro ControlesFiltro(TConstrutorTela& Componentes);

// The custody grids' columns from the mark to the collection type's description, then `Depois`.
std::vector<TColunaGrade> ColunasCheque(std::initializer_list<TColunaGrade> Depois);

} // namespace tavoren
