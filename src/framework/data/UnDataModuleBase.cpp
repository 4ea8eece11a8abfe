/*
 * Turns a definition into a working data module: the constructor hands the statements and fields
 * to Q, derives the table, key, sequence and list queries, and routes the dataset events to
 * virtual handlers. Those handlers tell the observer, check required fields and number new
 * records. Gravar drives a save through validation, post and AplicarAtualizacoes, which shares the
 * transaction of TControleTransacao with any caller.
 */
#include "UnDataModuleBase.h"

#include "CamposObrigatorios.h"
#include "ComandoSQL.h"
#include "EventosConsulta.h"
#include "UnControleTransacao.h"
#include "UnExcecaoDataSet.h"

#include <stdexcept>

namespace tavoren {

namespace {

bool ParteNome(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_';
}

// The table of "insert into <table> (...": the text after the first "into" up to the first "(", trimmed.
QString TabelaDoInsert(const QString& insert)
{
    // For "insert into cxmv (cxmvcod) ..." the word is found at 7, the name starts at 11 and the
    // parenthesis is at 17, so 6 characters are cut and trimmed to "cxmv". Without a parenthesis
    // the whole rest is taken.
    const qsizetype into = insert.indexOf(QLatin1String("into"), 0, Qt::CaseInsensitive);
    if (into < 0)
        return QString();
    const qsizetype inicio = into + 4;
    const qsizetype parentese = insert.indexOf(u'(', inicio);
    return insert.mid(inicio, parentese < 0 ? -1 : parentese - inicio).trimmed();
}

// Every name after ":OLD_" in the modify statement, in order.
QStringList ChavesDoModify(const QString& modify)
{
    QStringList chaves;
    const QLatin1String marca(":OLD_");
    // The search resumes after each name: "a=:OLD_a and b=:OLD_b" gives a, then b. A name that
    // appears twice is listed twice.
    for (qsizetype p = modify.indexOf(marca, 0, Qt::CaseInsensitive); p >= 0;
         p = modify.indexOf(marca, p, Qt::CaseInsensitive)) {
        p += marca.size();
        qsizetype fim = p;
        while (fim < modify.size() && ParteNome(modify[fim]))
            ++fim;
        chaves << modify.mid(p, fim - p);
        p = fim;
    }
    return chaves;
}

} // namespace

// US, Q and Ds must stay declared in this order, since Q receives the address of US and Ds the
// address of Q.
TDataModuleBase::TDataModuleBase(TDefinicaoDataModule Definicao, QObject* Dono)
    : QObject(Dono), US(std::move(Definicao.Atualizacao)), Q(Definicao.SQL, {}, &US), Ds(&Q, false)
{
    // No name: any number of instances side by side.
    setObjectName(QString());
    if (Definicao.Campos.empty())
        throw std::invalid_argument("TDataModuleBase: declare the query's fields");
    // The fields must be set before ConfigurarPelaSQL, which reads the first of them without
    // checking that it exists.
    Q.SetFieldDefs(std::move(Definicao.Campos));
    Q.SetCachedUpdates(true);
    ConfigurarPelaSQL();

    // The handlers are virtual and looked up when the event fires, so a descendant's override is
    // reached once that descendant is constructed. An override that skips the base handler also
    // skips the observer.
    Ds.OnStateChange = [this](TDataSource& s) { DsStateChange(s); };
    Q.AfterCancel = [this](TDataSet& d) { QAfterCancel(d); };
    Q.AfterEdit = [this](TDataSet& d) { QAfterEdit(d); };
    Q.AfterDelete = [this](TDataSet& d) { QAfterDelete(d); };
    Q.AfterScroll = [this](TDataSet& d) { QAfterScroll(d); };
    Q.BeforeDelete = [this](TDataSet& d) { QBeforeDelete(d); };
    Q.BeforePost = [this](TDataSet& d) { QBeforePost(d); };
    Q.AfterPost = [this](TDataSet& d) { QAfterPost(d); };
    Q.OnNewRecord = [this](TDataSet& d) { QNewRecord(d); };
}

TDataModuleBase::~TDataModuleBase() = default;

void TDataModuleBase::ConfigurarPelaSQL()
{
    // Names are joined into SQL text below and cannot be bound as parameters, hence the identifier
    // check on each.
    m_tabela = ExigirIdentificadorSQL(US.TableName.isEmpty() ? TabelaDoInsert(US.InsertSQL) : US.TableName);
    m_camposChave = US.KeyFields.isEmpty() ? ChavesDoModify(US.ModifySQL) : US.KeyFields;
    for (const QString& k : m_camposChave)
        ExigirIdentificadorSQL(k);
    m_sequencia = QStringLiteral("seq_") + m_tabela;
    const auto& campos = Q.FieldDefs();
    // The order of the declared fields matters: the first is the key and the second the
    // description. With one field, both are the same. This key is chosen apart from the key fields
    // of the modify statement.
    m_campoChave = campos[0].FieldName();
    m_campoDescricao = campos.size() > 1 ? campos[1].FieldName() : m_campoChave;
    ExigirIdentificadorSQL(m_campoChave);
    ExigirIdentificadorSQL(m_campoDescricao);
    const QString kd = m_campoChave + QLatin1Char(',') + m_campoDescricao;
    m_sqlListagem = QStringLiteral("select %1 from %2 order by %3").arg(kd, m_tabela, m_campoDescricao);
    m_sqlBusca = QStringLiteral("select %1 from %2 where %3 like :0 order by %3").arg(kd, m_tabela, m_campoDescricao);
    // Kept so that each filter is applied to the original text; filters never stack, and Abrir can
    // undo them.
    m_sqlBase = Q.SQL();
}

void TDataModuleBase::AbrirComParametros(const QVariant& Parametros)
{
    Q.Open(Parametros);
}

void TDataModuleBase::Abrir(const QVariant& Parametros)
{
    Q.SetSQL(m_sqlBase);
    AbrirComParametros(Parametros);
}

void TDataModuleBase::AbrirComFiltro(const QString& Condicao, const QVariant& Parametros)
{
    Q.SetSQL(SubstituirCondicaoWhere(m_sqlBase, Condicao));
    AbrirComParametros(Parametros);
}

bool TDataModuleBase::Validar()
{
    Q.UpdateRecord();
    // The list is replaced on each call, so a successful check also clears the earlier messages.
    m_mensagens = VerificarCamposObrigatoriosMensagens(Q);
    return m_mensagens.isEmpty();
}

bool TDataModuleBase::Gravar(bool DispararAposRolagem)
{
    if (!Validar())
        return false;
    if (Q.IsEditing())
        Q.Post();
    // Asked only after the post, which may itself have added a cached change. With nothing pending
    // no transaction is started, yet the notices below still go out.
    if (Q.UpdatesPending())
        AplicarAtualizacoes();
    // When the module joined a caller's transaction, this notice comes before that transaction is
    // committed.
    if (m_observador)
        m_observador->AposGravar(Q);
    if (DispararAposRolagem && Q.AfterScroll)
        Q.AfterScroll(Q);
    return true;
}

void TDataModuleBase::AplicarAtualizacoes()
{
    TControleTransacao::Iniciar(this);
    // Ownership is noted now because Confirmar clears it.
    const bool dono = TControleTransacao::EhDono(this);
    try {
        Q.ApplyUpdates();
        // Inside the try, so a failure in the dependent rows also undoes the module's own changes
        // when it owns the transaction.
        AposAplicarAtualizacoes();
        TControleTransacao::Confirmar(this);
    } catch (...) {
        TControleTransacao::Cancelar(this);
        throw;
    }
    // Inside a caller's transaction the changes stay pending until that caller commits and confirms them.
    if (dono) {
        Q.CommitUpdates();
        AposConfirmarAtualizacoes();
    }
}

void TDataModuleBase::Novo()
{
    if (!Q.Active())
        Q.ReabrirComParametrosZerados();
    Q.Insert();
}

void TDataModuleBase::Alterar()
{
    if (!Q.IsEditing())
        Q.Edit();
}

// This and the other forwarding handlers do nothing without an observer. The module does not own
// the observer, which must therefore outlive it or be removed with DefinirObservador(nullptr).
void TDataModuleBase::DsStateChange(TDataSource& Sender)
{
    if (m_observador)
        m_observador->EstadoMudou(Sender);
}

void TDataModuleBase::QAfterCancel(TDataSet& DataSet)
{
    if (m_observador)
        m_observador->AposCancelar(DataSet);
}

void TDataModuleBase::QAfterEdit(TDataSet& DataSet)
{
    if (m_observador)
        m_observador->AposEditar(DataSet);
}

void TDataModuleBase::QAfterDelete(TDataSet& DataSet)
{
    if (m_observador)
        m_observador->AposExcluir(DataSet);
}

void TDataModuleBase::QAfterScroll(TDataSet& DataSet)
{
    if (m_observador)
        m_observador->AposRolar(DataSet);
}

void TDataModuleBase::QBeforeDelete(TDataSet& DataSet)
{
    if (m_observador)
        m_observador->AntesExcluir(DataSet);
}

void TDataModuleBase::QBeforePost(TDataSet& DataSet)
{
    // The observer goes first, so values it fills in are seen by the check and by the numbering.
    if (m_observador)
        m_observador->AntesGravar(DataSet);
    ValidarCamposObrigatorios(DataSet);
    // Numbering follows the check, so a post refused for a missing field uses up no sequence
    // value. A new record with key 0 gets the next value, one already holding 57 keeps it, and an
    // edited record is never renumbered.
    TField& chave = DataSet.FieldByName(m_campoChave);
    if (DataSet.State() == TDataSetState::dsInsert && chave.AsLargeInt() == 0 && !m_sequencia.isEmpty())
        chave.SetAsLargeInt(ObterProximoValorSequencia(m_sequencia));
}

void TDataModuleBase::QAfterPost(TDataSet& DataSet)
{
    if (m_observador)
        m_observador->AposGravar(DataSet);
}

void TDataModuleBase::QNewRecord(TDataSet& DataSet)
{
    for (int i = 0; i < DataSet.FieldCount(); ++i) {
        TField& f = DataSet.Fields(i);
        if (f.FieldKind() == TFieldKind::fkData && f.IsNumeric() && !f.ReadOnly())
            f.SetAsInteger(0);
    }
    // With a single declared field the description is the key itself, so only the zero below is
    // written.
    if (m_campoDescricao != m_campoChave)
        DataSet.FieldByName(m_campoDescricao).SetAsString(QString());
    // Set apart from the loop, which skips read-only fields; QBeforePost takes this 0 as the
    // request for a number.
    DataSet.FieldByName(m_campoChave).SetAsInteger(0);
}

} // namespace tavoren
