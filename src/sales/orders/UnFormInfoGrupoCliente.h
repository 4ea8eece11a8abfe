#pragma once
// "Análise do Cliente" of a client's group: the overdue receivable titles of every client of the chosen client's
// group (at least conf.confdiasatraso days past due), and a block of all clients of the group. The order screens
// open it on choosing a client when the company's confbloqgrupocliente is "S":
//
//     auto d = std::make_unique<TFormInfoGrupoCliente>();
//     d->Carregar(cliente);
//     if (d->TemPendencia()) { d->ShowModal(); ... d->GrupoBloqueado ... }

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

#include <QPlainTextEdit>

namespace tavoren {

const TDeclaracaoTela& DeclaracaoFormInfoGrupoCliente();

class TFormInfoGrupoCliente : public TFormBase {
    Q_OBJECT
public:
    explicit TFormInfoGrupoCliente(QWidget* parent = nullptr);

    TQuery QueryExt;
    TDataSource DsExt;
    TConstrutorTela Componentes{this};
    QPlainTextEdit* memoObsBloq = nullptr;
    QWidget* bbBloquear = nullptr;

    // The client's group and its overdue titles; with titles, the block remark names the group.
    void Carregar(int Cliente);
    bool TemPendencia() const;
    // Set when the user blocked the group.
    bool GrupoBloqueado = false;
    int Grupo() const { return m_grupo; }

    void bbBloquearClick();
    void tbSairClick() { close(); }
    void FormShow() override;
    void FormClose(TCloseAction& Action) override;

private:
    int m_grupo = 0;
};

} // namespace tavoren
