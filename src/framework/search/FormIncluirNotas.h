#pragma once
// The picker of a client's outgoing invoices for a document to carry (a CT-e, a service order), chosen by a mark:
// an operation of status "G" is offered the client's "G" invoices; any other the "GC" and "C" ones with an NF-e
// authorisation that was neither disabled nor denied; never a cancelled one; with `OrdemServico` set, only those no
// other service order holds. Filters: a date (issue, entry or exit) between two days unless any date, an invoice
// number range, a load. The invoices already listed on the document are drawn green. Every filter reaches the
// statement as a bound value. Each owner declares its components (its own columns and captions) with the names
// below.

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

#include <functional>
#include <vector>

class QCheckBox;
class QDateEdit;
class QLineEdit;

namespace tavoren {

class TDBGrid;
class TGridCustomizado;

// The pickers' shared lines of their declarations: the filters with "Selecionar", and "&Incluir" / "&Cancelar".
std::vector<TItem> FiltrosIncluirNotas();
std::vector<TItem> BotoesIncluirNotas();

class TFormIncluirNotas : public TFormBase {
    Q_OBJECT
public:
    TQuery QueryNF; // the invoices found, with the mark column "check" and "jaselecionada" ('S' listed already)
    TDataSource DsNF;
    TConstrutorTela Componentes{this};
    QLineEdit *EditCliCod = nullptr, *EditCliDes = nullptr, *EditCliFan = nullptr, *EditNumIni = nullptr,
              *EditNumFim = nullptr, *EditCar = nullptr;
    QDateEdit *DTPIni = nullptr, *DTPFim = nullptr;
    QCheckBox* CheckBoxQualquerData = nullptr;
    TDBGrid* DBGridNFIncluir = nullptr;

    void bbSelecionarClick();
    void bbIncluirItemClick();
    void bbCancelarClick();
    void bbCarClick();
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;

    // True once "Incluir" closed it.
    bool Incluir() const { return m_incluir; }
    // The marked rows not yet listed appended to the document's list (its ten columns, each row posted), each once;
    // `AoCopiar` sees each row copied.
    void CopiarMarcadas(TDataSet& Destino, const std::function<void(TDataSet& Nota)>& AoCopiar = {});

protected:
    struct TRegraNotas {
        bool Gerencial = false; // the document's operation is "G"
        int OrdemServico = -1;  // >= 0: only invoices free or held by this service order (0: a new one)
    };
    // Built from the owner's declaration (its "nf" source the list), the client shown and the list selected once.
    TFormIncluirNotas(const TDeclaracaoTela& Declaracao, const QString& Titulo, const QStringList& Listadas,
                      int Cliente, TRegraNotas Regra, QWidget* parent);

private:
    QStringList m_notas;
    int m_cliente;
    TRegraNotas m_regra;
    bool m_incluir = false;
    TGridCustomizado* m_grade = nullptr;
};

} // namespace tavoren
