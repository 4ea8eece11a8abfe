#pragma once
// The filter screen of a user report, built at run time from its definition (UnDadosRelatorioJasper.h): one
// filter per item, each a part made by the screen builder (ConstrutorTela.h) and placed where the item says -
// its caption at (PosX, PosY), its input 15 pixels lower:
//
//   "TItemCampoValor"   label "Label<Nome>", edit "Edit<Nome>" (Largura wide; SomenteNumero "S": digits only)
//   "TItemCampoData"    label, date picker "DTP<Nome>" (100 wide)
//   "TItemCampoSelecao" label, list "ComboBox<Nome>" of the lines of Itens, the first chosen when there is one
//   "TItemCampoRadio"   option group "Radio<Nome>" titled Rotulo, Altura high (20), QtdeColunas columns (1)
//   "TItemCampoBusca"   label, code edit "EditCod<Nome>", button "bb<Nome>", description "EditDes<Nome>"
//                       (Largura2 wide): the item's SELECT (code first) on the reporting role's connection
//
// Each yields one parameter, its name the item's: the text typed, the date "yyyy-mm-dd", the list's index (-1 for
// none), the group's index, the code typed. A class of none of the five kinds makes no filter and no parameter; a
// number that is not one reads as 0 (or the default named).

#include "framework/widgets/ConstrutorTela.h"

#include <QPointer>

#include <memory>
#include <vector>

namespace tavoren {

class TDadosRelatorioJasper;
class TItemRelatorioJasper;

struct TFJParamValor {
    QString Nome;
    QString Valor;
};

// The control factory: parts made by the screen builder for the owner, placed on the parent.
class TCriadorComponentes {
public:
    TCriadorComponentes(QObject* Dono, QWidget* Pai);
    ~TCriadorComponentes();

    QWidget* Pai() const { return m_pai; }
    QLabel* CriarLabel(const QString& Nome, const QString& Legenda, int Topo, int Esquerda);
    QLineEdit* CriarEdit(const QString& Nome, int Esquerda, int Largura, int Topo, bool SomenteNumero);
    QWidget* CriarDataHora(const QString& Nome, int Esquerda, int Largura, int Topo);
    QComboBox* CriarComboBox(const QString& Nome, int Esquerda, const QStringList& Itens, int Largura, int Topo);
    QGroupBox* CriarRadioGroup(const QString& Nome, int Esquerda, const QStringList& Itens, const QString& Legenda,
                               int Colunas, int Altura, int Largura, int Topo);
    // The code edit, its search button 2 pixels to its right and the description 4 pixels further, bound to the
    // lookup.
    QLineEdit* CriarBusca(const QString& Nome, int Esquerda, int Largura, int LarguraDescricao, int Topo,
                          const TLookupTela& Lookup);
    // Frees every part made.
    void Limpar();
    // The area the parts take (to size the parent by).
    QRect Ocupado() const;

private:
    QWidget* Colocar(const TDeclaracaoTela& Declaracao, int Esquerda, int Topo);
    QObject* m_dono;
    QPointer<QWidget> m_pai;
    std::unique_ptr<TConstrutorTela> m_construtor;
    QList<QPointer<QWidget>> m_partes;
};

class TFiltroJasper {
public:
    TFiltroJasper(const TItemRelatorioJasper& Item, TCriadorComponentes& Criador);
    virtual ~TFiltroJasper() = default;
    QString Nome;
    virtual void Criar() = 0;
    virtual TFJParamValor ObterValor() const = 0;

protected:
    int Num(const char* Propriedade, int Padrao = 0) const;
    QString Prop(const char* Propriedade) const;
    const TItemRelatorioJasper& m_item;
    TCriadorComponentes& m_criador;
};

class TFCampoValor : public TFiltroJasper {
public:
    using TFiltroJasper::TFiltroJasper;
    void Criar() override;
    TFJParamValor ObterValor() const override;

private:
    QPointer<QLineEdit> m_edit;
};

class TFCampoData : public TFiltroJasper {
public:
    using TFiltroJasper::TFiltroJasper;
    void Criar() override;
    TFJParamValor ObterValor() const override;

private:
    QPointer<QWidget> m_data;
};

class TFCampoSelecao : public TFiltroJasper {
public:
    using TFiltroJasper::TFiltroJasper;
    void Criar() override;
    TFJParamValor ObterValor() const override;

private:
    QPointer<QComboBox> m_combo;
};

class TFCampoRadio : public TFiltroJasper {
public:
    using TFiltroJasper::TFiltroJasper;
    void Criar() override;
    TFJParamValor ObterValor() const override;

private:
    QPointer<QGroupBox> m_grupo;
};

// The lookup of a user's SELECT: its statements (TCriadorSQL::CreateSelect) on the reporting role's connection.
class TLookupSQLUsuario final : public TLookupTela {
public:
    explicit TLookupSQLUsuario(const QString& SQL);
    void Ligar(QLineEdit* codigo, const QList<QLineEdit*>& descricoes, QAbstractButton* botao,
               TDataSource* registro = nullptr) const override;
    QStringList Descricoes(const QVariant& codigo, const TDataSet* registro) const override;
    bool Existe(const QVariant& codigo, const TDataSet* registro) const override;

private:
    QString m_sql;
};

class TFCampoBusca : public TFiltroJasper {
public:
    TFCampoBusca(const TItemRelatorioJasper& Item, TCriadorComponentes& Criador);
    void Criar() override;
    TFJParamValor ObterValor() const override;

private:
    TLookupSQLUsuario m_lookup;
    QPointer<QLineEdit> m_codigo;
};

class TCriadorFiltrosJasper {
public:
    TCriadorFiltrosJasper(QObject* Dono, QWidget* Pai);
    ~TCriadorFiltrosJasper();

    // A new list of filters, one per item of a known kind, in order. The definition must outlive the filters.
    void CriarFiltros(const TDadosRelatorioJasper& Dados);
    void Limpar();
    // Limpar, then every filter's controls in order; the parent is sized to hold them.
    void Montar();
    std::vector<TFJParamValor> ObterValores() const;
    const std::vector<std::unique_ptr<TFiltroJasper>>& Filtros() const { return m_filtros; }

private:
    TCriadorComponentes m_criador;
    std::vector<std::unique_ptr<TFiltroJasper>> m_filtros;
};

} // namespace tavoren
