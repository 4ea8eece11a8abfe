#pragma once
// The price columns register "Manutenção das Colunas do Livro de Preços" (dispatcher key "formclp"), over the sales
// data module's QueryCLP: a column's description, its term in days and its print and sale switches. A column's
// price is derived from its days, so a save whose days differ from the row as read - a new column always - marks
// every company's price tables for rebuilding (conf_precisa_refazer), after the user confirms a change of an
// existing column's days; a new column also gets its price column tp_cl_<code> in every channel table. The row,
// the mark and the columns are written in one transaction: all or nothing. A column that a price book, a payment
// plan or a client's special plan uses is not deleted. The components are declared in UnFormCLPTela.cpp.

#include "framework/crud/UnFormCRUD.h"
#include "framework/widgets/ConstrutorTela.h"

namespace tavoren {

class TFormCLP : public TFormCRUD {
    Q_OBJECT
public:
    explicit TFormCLP(QWidget* parent = nullptr);
    ~TFormCLP() override;

    TDataSource* GetDataSourcePrincipal() override;
    TQuery& QueryCLP() const;

    TConstrutorTela Componentes{this};
    QLabel* PanelCodigo = nullptr;
    TDBEdit* DBEdit1 = nullptr; // clpdes
    TDBEdit* DBEdit2 = nullptr; // clpqtdedias

    void tbNovoClick();
    void tbAlterarClick();
    void tbGravarClick();
    void tbExcluirClick();
    void tbBuscarClick();
    void tbListagemClick();
    void QueryCLPNewRecord(TDataSet& DataSet);
    // The required fields and the statement; a new column's key; a changed term of an existing column confirmed
    // (any answer but Yes leaves the row in alteration, silently).
    void QueryCLPBeforePost(TDataSet& DataSet);
    void QueryCLPAfterDelete(TDataSet& DataSet);

    void FormShow() override;

private:
    // What the post decided for the save's transaction.
    bool m_nova = false;
    bool m_diasMudaram = false;
    // The module's own handlers, given back when the screen goes.
    TDataSetNotifyEvent m_novoAnterior, m_antesGravarAnterior, m_aposExcluirAnterior;
};

const TDeclaracaoTela& DeclaracaoFormCLP();

} // namespace tavoren
