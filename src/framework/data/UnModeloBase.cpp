/*
 * Runs the save cycle of a register over one dataset, the data source's or a query of its own.
 * Gravar leads through Validar and GerarCodigo to Post; Aplicar then writes the pending changes
 * under a transaction, with AntesAplicar as the last chance to alter them through Completar.
 * Refusals either throw or gather in m_mensagens, which Validar empties at its start and
 * RetirarMensagens hands over.
 */
#include "UnModeloBase.h"

#include "CamposObrigatorios.h"
#include "ComandoSQL.h"
#include "EventosConsulta.h"
#include "UnControleTransacao.h"

#include <cxxabi.h>

#include <cstdlib>
#include <utility>
#include <typeinfo>

namespace tavoren {

// The dataset is read from the source once, here; a later switch of the source's dataset is not
// followed. A source that has no dataset yet also leads to the model's own query.
ModeloBase::ModeloBase(TDataSource* Fonte, TConfiguracaoModelo Configuracao)
    : m_configuracao(std::move(Configuracao)), m_fonte(Fonte), m_dataSet(Fonte ? Fonte->DataSet() : nullptr)
{
    if (!m_dataSet) {
        m_queryPropria = std::make_unique<TQuery>();
        m_dataSet = m_queryPropria.get();
    }
}

ModeloBase::~ModeloBase() = default;

void ModeloBase::AoNovoRegistro(TDataSet&) {}
void ModeloBase::AposGravar(TDataSet&) {}
void ModeloBase::AntesExcluir(TDataSet&) {}
void ModeloBase::AntesGravar(TDataSet&) {}
void ModeloBase::AntesAplicar(TDataSet&) {}

void ModeloBase::Aplicar()
{
    if (!m_dataSet->UpdatesPending())
        return;
    // Started outside the try, so a start that fails is not followed by Cancelar.
    TControleTransacao::Iniciar(this);
    // Asked before Confirmar and used after it: in a joined transaction the outer one can still
    // roll back, so the changes must stay pending here.
    const bool dono = TControleTransacao::EhDono(this);
    try {
        AntesAplicar(*m_dataSet);
        m_dataSet->ApplyUpdates();
        TControleTransacao::Confirmar(this);
    } catch (...) {
        TControleTransacao::Cancelar(this);
        throw;
    }
    if (dono)
        m_dataSet->CommitUpdates();
}

QString ModeloBase::MensagemChaveUnica(const std::exception& e) const
{
    // Key names are compared exactly, case included; a violated key that is not configured gives
    // the empty text too.
    const QString chave = ChaveUnicaViolada(e);
    if (!chave.isEmpty())
        for (const auto& [nome, mensagem] : m_configuracao.ChavesUnicas)
            if (nome == chave)
                return mensagem;
    return QString();
}

void ModeloBase::Completar(const std::function<void(TDataSet&)>& Alteracao)
{
    // Raised before Edit so that whatever Edit and Post trigger already sees Completando() true,
    // and lowered on both ways out.
    m_completando = true;
    try {
        m_dataSet->Edit();
        Alteracao(*m_dataSet);
        m_dataSet->Post();
    } catch (...) {
        m_completando = false;
        throw;
    }
    m_completando = false;
}

bool ModeloBase::Validar()
{
    // Must precede the checks, which read the fields. A missing required field throws from the
    // next check, so the uniqueness statement does not run then.
    m_dataSet->UpdateRecord();
    m_mensagens.clear();
    ValidarCamposObrigatorios(*m_dataSet);
    if (DescricaoRepetida())
        m_mensagens << RecusaUnicidade();
    return m_mensagens.isEmpty();
}

bool ModeloBase::DescricaoRepetida() const
{
    if (m_configuracao.SQLUnicidade.isEmpty() || !m_dataSet->Active())
        return false;
    const TField& chave = m_dataSet->FieldByName(m_configuracao.CampoChave);
    // A typed key may change while altering: the row is the one read.
    const bool lida = m_dataSet->State() != TDataSetState::dsInsert && !chave.OldValue().isNull();
    // With key 5 read and 7 typed, :0 receives 5, so the statement can leave the row itself out.
    return ExisteRegistro(m_configuracao.SQLUnicidade,
                          QVariantList{lida ? chave.OldValue() : chave.Value(),
                                       m_dataSet->FieldByName(m_configuracao.CampoDescricao).Value()});
}

QString ModeloBase::RecusaUnicidade() const
{
    const QString& mensagem = m_configuracao.MensagemUnicidade;
    // QString::arg warns when the text has no placeholder, so a fixed message is returned
    // untouched.
    return mensagem.contains(QLatin1String("%1"))
               ? mensagem.arg(m_dataSet->FieldByName(m_configuracao.CampoDescricao).AsString())
               : mensagem;
}

QString ModeloBase::GetNomeTabela() const
{
    if (!m_configuracao.Tabela.isEmpty())
        return m_configuracao.Tabela;
    // The class name without its namespace, after the word "Modelo".
    int estado = 0;
    // The demangled name is allocated with malloc and belongs to the caller, hence the std::free
    // below, which accepts null.
    char* nome = abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, &estado);
    QString classe = QString::fromLatin1(estado == 0 && nome ? nome : typeid(*this).name());
    std::free(nome);
    // "tavoren::ModeloApp" is cut at index 8 to ":ModeloApp" and loses the colon; without "::" the
    // cut starts at 0 and keeps the whole name.
    classe = classe.mid(classe.lastIndexOf(QLatin1String("::")) + 1).remove(QLatin1Char(':'));
    const qsizetype p = classe.indexOf(QLatin1String("Modelo"));
    return p < 0 ? classe : classe.mid(p + 6);
}

void ModeloBase::GerarCodigo()
{
    if (m_configuracao.Sequencia.isEmpty())
        return;
    TField& chave = m_dataSet->FieldByName(m_configuracao.CampoChave);
    // A key already set, typed or given by the model, is kept.
    if (m_dataSet->State() != TDataSetState::dsInsert || chave.AsLargeInt() != 0)
        return;
    // Keys typed elsewhere (imports, older screens) are skipped.
    const QString usada = QStringLiteral("select 1 from ") + ExigirIdentificadorSQL(GetNomeTabela())
                          + QStringLiteral(" where ") + ExigirIdentificadorSQL(m_configuracao.CampoChave)
                          + QStringLiteral(" = :0");
    qint64 codigo = 0;
    // Each number found in use is dropped and the next one drawn, so the sequence may leave gaps.
    do
        codigo = ObterProximoValorSequencia(m_configuracao.Sequencia);
    while (ExisteRegistro(usada, codigo));
    chave.SetAsLargeInt(codigo);
}

bool ModeloBase::Gravar()
{
    if (!m_fonte)
        return false;
    if (!Validar())
        return false;
    GerarCodigo();
    m_dataSet->Post();
    return true;
}

QStringList ModeloBase::RetirarMensagens()
{
    return std::exchange(m_mensagens, QStringList());
}

} // namespace tavoren
