#pragma once
// The document search dialog ("Busca de Documentos") of the payment with received documents: shown modally over one
// of that screen's two lists - the payables of a supplier ("FORNECEDOR") or the received cheques ("CLIENTE") - it
// rewrites the list's statement under its filter, every value bound, and opens it; the caller's totals and grid
// follow through `AposSelecionar`. The search has no company filter: open titles of every company of the group
// are listed, each row with its company (docempparcod), under which the payment writes the title's history and
// movements. The cheques list is fixed to the cheque collection type.

#include "framework/data/ComandoSQL.h"
#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>

#include <functional>

namespace tavoren {

class TDBGrid;

// What the search selects by. Codes 0 and empty texts add no condition.
struct TFiltrosBuscaDoc {
    bool Pagar = true;          // the payables list ('CPF', 'CPO'); otherwise the cheques ('CRC', 'CRO' of kind 'CH')
    int Parceiro = 0, Cobranca = 0;
    QString Documento, NotaFiscal, NossoNumero, Valor;
    int Situacao = 0;           // "Todos os Títulos", "Aguardando Baixa", "Aguardando Compensação"
    bool QualquerData = false;
    bool PorLancamento = false; // "D.Lanc" instead of "D.Venc"
    QDate Inicio, Fim;
};

// The list's statement (the payment's row layout, with the title's company).
TTrechoSQL SQLBuscaDocumentos(const TFiltrosBuscaDoc& Filtros);

class TFormBuscaDoc : public TFormBase {
    Q_OBJECT
public:
    // Over the caller's list, its grid and the party kind ("FORNECEDOR", "CLIENTE").
    TFormBuscaDoc(TQuery& Lista, TDBGrid& Grade, const QString& TipoParceiro, QWidget* parent = nullptr);

    TConstrutorTela Componentes{this};
    QLineEdit *EditParCodAb = nullptr, *EditParDesAb = nullptr, *EditTCCod = nullptr, *EditTcDes = nullptr,
              *EditDocAb = nullptr, *EditNFAb = nullptr, *EditNNAb = nullptr, *EditValorAb = nullptr;
    QComboBox *ComboBoxSit = nullptr, *CBDataAb = nullptr;
    QDateEdit *DTP1Ab = nullptr, *DTP2Ab = nullptr;
    QCheckBox* CBQData = nullptr;

    // Run after every search over the list: the caller's totals back to "0,00", its grid set up.
    std::function<void()> AposSelecionar;

    bool ListaPagar() const { return m_pagar; }
    TFiltrosBuscaDoc Filtros() const;
    void tbSelecionarClick();
    void tbSairClick() { close(); }
    void FormShow() override;

private:
    TQuery& m_lista;
    TDBGrid& m_grade;
    bool m_pagar;
    bool m_mostrada = false;
};

// The dialog's declaration for the party kind: the clients' lookup or the suppliers'.
const TDeclaracaoTela& DeclaracaoFormBuscaDoc(bool Pagar);

} // namespace tavoren
