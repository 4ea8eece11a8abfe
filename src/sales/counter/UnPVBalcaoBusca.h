#pragma once
// The counter order search "Busca - v23.02.22.01", opened modally by the counter sale screen's "Buscar": the counter
// orders (channels "BL" and "BR") of the logged-in company with a value, under the filters, newest first, narrowed by
// typing in the grid (the text bound into a LIKE on the column under the cursor). Choosing a row re-opens the counter
// screen's QueryPV (:0 order, :1 company) on it and ends with OK. See docs/counter.md.

#include "FormL.h"

#include <QCheckBox>
#include <QDateEdit>

namespace tavoren {

class TFormPVBalcaoBusca : public TFormPesquisa {
    Q_OBJECT
public:
    explicit TFormPVBalcaoBusca(TQuery& QueryPV, QWidget* parent = nullptr);
    ~TFormPVBalcaoBusca() override;

    TQuery QueryLoc;
    TQuery& Consulta() override { return QueryLoc; }

    QLineEdit *EditDev = nullptr, *EditDevDes = nullptr, *EditDevFan = nullptr, *EditCarCod = nullptr,
              *EditCarMotDes = nullptr, *EditRca = nullptr, *EditRcaDes = nullptr, *EditNota = nullptr;
    QAbstractButton *bbDev = nullptr, *bbCar = nullptr, *bbRCA = nullptr;
    QCheckBox *cbAP = nullptr, *cbAA = nullptr, *cbMP = nullptr, *cbMT = nullptr, *cbFT = nullptr, *CBG = nullptr,
              *CBGC = nullptr, *CBC = nullptr, *cbBloq = nullptr;
    QDateEdit *DTPVenc1 = nullptr, *DTPVenc2 = nullptr;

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
    void definirColunaBusca(int coluna);
    void validar(QLineEdit* codigo, const QList<QWidget*>& descricoes, const char* sqlCodigo, const char* sqlLista,
                 bool pesquisar);

    TQuery& m_queryPV;
    QString m_codigos[3]; // client, load, seller as last validated
};

} // namespace tavoren
