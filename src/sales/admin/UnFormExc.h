#pragma once
// The deletion dialog "Confirma Exclusão": the one place where an order, a load or a cash movement is deleted. The
// caller sets Origem (its screen key) and DsOrigem (its data source, whose current row gives the order, the load or
// the movement) and shows it modally; the user gives an exclusion reason of the origin's kind and a remark of at least
// 15 characters, and the dialog carries out the deletion that belongs to the origin, each in one transaction:
//
//   "formpv"        the order excluded (ExcluirPedido: status, reservation, client's latest order, requests)
//   "formpvbalcao"  the same, and the order's load "EX" when no other order of the company is on it
//   "formcar", "formcarpv"  the load deleted (TServicoCarregamento)
//   "formlanccx"    the cash movement reversed (TServicoEstornoLancamentoMovCaixa)
//
// Any other origin is refused with a message and nothing changes. On success the dialog closes with mrOk; the
// caller refreshes what it shows.

#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

#include <QPlainTextEdit>
#include <QPointer>

class QLineEdit;
class QToolButton;

namespace tavoren {

class TDataSource;
class TLookup;

class TFormExc : public TFormBase {
    Q_OBJECT
public:
    explicit TFormExc(QWidget* parent = nullptr);
    ~TFormExc() override;

    QString Origem;
    TDataSource* DsOrigem = nullptr;

    TConstrutorTela Componentes{this};
    QLineEdit *EditMot = nullptr, *EditMotDes = nullptr;
    QToolButton* bbMot = nullptr;
    QPlainTextEdit* Memo1 = nullptr;

    // The reason kind of an origin: 'P' orders, 'C' loads, 'L' cash movements; a null QChar for an unknown one.
    static QChar TipoMotivo(const QString& Origem);
    // True while a deletion dialog is open (the load screens allow one at a time).
    static bool Aberta();

    void ToolButton5Click();
    void tbSairClick();

    void FormShow() override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;

private:
    const TLookup* lookupMotivo() const;
    // The deletion of the origin; throws on failure.
    void excluir(int Motivo, const QString& Texto);
    bool m_ligado = false;
};

const TDeclaracaoTela& DeclaracaoFormExc();

} // namespace tavoren
