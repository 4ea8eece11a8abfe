#pragma once
// "Análise do Cliente": a client's open titles with their delay and interest, its purchase figures and its invoice
// history, read only. Order screens open it modally after questioning an order for the client's finances:
// create, CarregarCliente, ShowModal.

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

namespace tavoren {

const TDeclaracaoTela& DeclaracaoFormExt();

class TFormExt : public TFormBase {
    Q_OBJECT
public:
    explicit TFormExt(QWidget* parent = nullptr);

    TQuery QueryExt, QueryNF, QueryNFI;
    TDataSource DsExt, DsNF, DsNFI;
    TConstrutorTela Componentes{this};

    Q_INVOKABLE void CarregarCliente(int Cliente);
    void tbSairClick() { close(); }
    void FormClose(TCloseAction& Action) override;
};

// The printed listing of the state registrations that fail the check ("Listar Inscrição Estadual Inválida").
class TFormVInscr : public TFormBase {
    Q_OBJECT
public:
    explicit TFormVInscr(QWidget* parent = nullptr);
    TConstrutorTela Componentes{this};

    void tbGerarClick();
    void tbSairClick() { close(); }

    // The listing of those rows (document, name, registration, state, kind) as text; `Impressora` adds the
    // printer's control sequences and form feeds.
    static QString Listagem(const QList<QStringList>& Linhas, bool Impressora);
};

} // namespace tavoren
