#pragma once
// The order search "Busca - [v23.09.26.01]", opened modally by the order screen's "Buscar": at most 200 orders of
// the telemarketing and sales-force channels under the filters, newest first, narrowed by typing in the grid (the
// text goes, bound and escaped, into a LIKE on the column under the cursor, which also becomes the sort column,
// always descending). Choosing a row re-opens the order screen's QueryPV (:0 order, :1 company) on it and ends
// with OK. The column searched last is the one the next search of the run starts on.

#include "FormL.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>

namespace tavoren {

class TFormPVBusca : public TFormPesquisa {
    Q_OBJECT
public:
    explicit TFormPVBusca(TQuery& QueryPV, QWidget* parent = nullptr);
    ~TFormPVBusca() override;

    TQuery QueryLoc;
    TQuery& Consulta() override { return QueryLoc; }

    QLineEdit *EditDev = nullptr, *EditDevDes = nullptr, *EditDevFan = nullptr, *EditCarCod = nullptr,
              *EditCarMotDes = nullptr, *EditRca = nullptr, *EditRcaDes = nullptr, *EditNota = nullptr,
              *EditLoccod = nullptr, *EditEmpCod = nullptr;
    QAbstractButton *bbDev = nullptr, *bbCar = nullptr, *bbRCA = nullptr;
    QComboBox* cbCanalVenda = nullptr;
    QCheckBox *cbAP = nullptr, *cbAB = nullptr, *cbAA = nullptr, *cbMP = nullptr, *cbMT = nullptr, *cbFT = nullptr,
              *CBG = nullptr, *CBGC = nullptr, *CBC = nullptr, *cbBloq = nullptr, *chkObservacao = nullptr,
              *CheckQData = nullptr;
    QDateEdit *DTPVenc1 = nullptr, *DTPVenc2 = nullptr;

    // The search column of the run (0: the order number) and the key filter of typed searches.
    int ColunaBusca() const override;

    // Rebuilds the statement under the filters and opens it on the search column.
    void Selecionar();
    void DBGridBDblClick() override;
    QColor DBGridBDrawColumnCell(int linha, int coluna) override;
    void EditDevExit();
    void EditCarCodExit();
    void EditRcaExit();
    void bbDevClick();
    void bbCarClick();
    void bbRCAClick();
    void EditNotaExit();

    void FormShow() override;

protected:
    void GuardarColunaBusca(int coluna) override;

private:
    // The search column made the statement's and the key filter following its kind.
    void DefinirColunaBusca(int coluna);
    void validar(QLineEdit* codigo, const QList<QWidget*>& descricoes, const char* sqlCodigo, const char* sqlLista,
                 bool pesquisar);

    TQuery& m_queryPV;
    QString m_codigos[3]; // client, load, representative as last validated
};

} // namespace tavoren
