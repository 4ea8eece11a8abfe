#pragma once
// The goal grids of one design: per client (TFrmMetaCLI), per representative (TFrmMetaRCA) and per support seller
// (TFormMetaVendedorApoio). A row is stored the moment it is posted (GravarLinhaMeta, UnMetasGrade.h); a store that
// fails is shown and the row read back from the table, so the grid never shows what the table lacks. F9 writes one
// value into a whole goal column and F10 readjusts the first goal column by a percentage, each over every row in one
// transaction, with progress in the status bar: a failure rolls all of it back and the list is read again. The
// components are declared in UnFormMetaGradeTela.cpp.

#include "UnMetasGrade.h"

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QLineEdit;
class QProgressBar;
class QToolButton;

namespace tavoren {

class TDBGrid;

class TFormMetaGrade : public TFormBase {
    Q_OBJECT
public:
    TQuery QMetas;
    TDataSource DsMetas;

    TConstrutorTela Componentes{this};
    TDBGrid* DBGrid1 = nullptr;
    QProgressBar* Progresso = nullptr;
    QToolButton *tbSelecionar = nullptr, *tbImprimir = nullptr;

    const TGradeMeta& Grade() const { return m_grade; }
    // The list read (again) from the database.
    virtual void Selecionar();
    // F9 on the selected goal column: `Valor` as typed (nothing when `Valor` is null: the box is asked).
    void MesmoValor(const QString& Valor = QString());
    // F10 on the first goal column: `Percentual` as typed (null: asked).
    void ReajusteAutomatico(const QString& Percentual = QString());
    // "Imprimir": the text listing through the print module.
    void tbImprimirClick();
    // The listing's pages, each a list of lines (the leading space included).
    QList<QStringList> PaginasListagem() const;

    void FormShow() override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;

protected:
    TFormMetaGrade(TTipoGradeMeta Tipo, const TDeclaracaoTela& Declaracao, QWidget* parent);
    virtual QString SQLLista(QVariantList& Parametros) const = 0;
    // The listing's title and its column heading.
    virtual QString TituloListagem() const = 0;
    virtual QString CabecalhoListagem() const = 0;
    // The party's key and name columns of the list.
    QString m_chave, m_nome;

private:
    void gravarLinha(TDataSet& d);
    void lerLinhaNovamente(TDataSet& d);
    bool emLote(const QString& Aviso, const std::function<void()>& Trabalho);
    QString rotulo(const TField* Campo) const;
    const TGradeMeta& m_grade;
    bool m_relendo = false, m_lote = false;
};

class TFrmMetaCLI : public TFormMetaGrade {
    Q_OBJECT
public:
    explicit TFrmMetaCLI(QWidget* parent = nullptr);
    QLineEdit *EditRCA = nullptr, *EditLoc = nullptr, *EditProm = nullptr;
    void FormShow() override;

protected:
    QString SQLLista(QVariantList& Parametros) const override;
    QString TituloListagem() const override { return QStringLiteral("METAS DOS CLIENTES"); }
    QString CabecalhoListagem() const override { return QStringLiteral("CLIENTE "); }
};

class TFrmMetaRCA : public TFormMetaGrade {
    Q_OBJECT
public:
    explicit TFrmMetaRCA(QWidget* parent = nullptr);

protected:
    QString SQLLista(QVariantList& Parametros) const override;
    QString TituloListagem() const override { return QStringLiteral("METAS DOS R.C.A.s"); }
    QString CabecalhoListagem() const override { return QStringLiteral("R.C.A.s "); }
};

class TFormMetaVendedorApoio : public TFormMetaGrade {
    Q_OBJECT
public:
    explicit TFormMetaVendedorApoio(QWidget* parent = nullptr);

protected:
    QString SQLLista(QVariantList& Parametros) const override;
    QString TituloListagem() const override { return QStringLiteral("METAS DOS R.C.A.s"); }
    QString CabecalhoListagem() const override { return QStringLiteral("R.C.A.s "); }
};

const TDeclaracaoTela& DeclaracaoFrmMetaCLI();
const TDeclaracaoTela& DeclaracaoFrmMetaRCA();
const TDeclaracaoTela& DeclaracaoFormMetaVendedorApoio();

} // namespace tavoren
