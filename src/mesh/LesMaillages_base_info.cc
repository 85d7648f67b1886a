// The collection's record in the restart file: its meshes, then, in the incremental
// record, the volume integrals and statistics, which are published again on reading.

#include "mesh/LesMaillages.h"

#include <iostream>
#include <limits>
#include <memory>
#include <sstream>
#include <string>

#include "containers/Basiques.h"
#include "frame/ParaGlob.h"
#include "frame/Verif.h"
#include "mesh/Maillage.h"
#include "quantities/Grandeur_geometrie.h"
#include "quantities/Grandeur_scalaire.h"

namespace {

const char* const kLectureLesMail = "LesMaillages::Lecture_base_info(....)";

// Longest name of a typed quantity a restart file may create.
const std::size_t kLongueurNomMax = 200;

// One group of integrals or statistics as the record sees it: texts, then the tables,
// parallel and indexed alike.
struct Groupe
{
  const char* mot_cle;   // keyword of the block
  const char* erreur;    // lead-in of a missing keyword
  const char* entete_t;  // lead-in of an unnamed value at t
  const char* entete;    // lead-in of an unnamed current value
  bool cumul;            // cumulated in time: after reading, value at t = current value
  Tableau<TypeQuelconque>* courant;
  Tableau<TypeQuelconque>* a_t;
  Tableau<const Reference*>* ref;
  Tableau<Ddl_enum_etendu>* pour;  // statistics: what each is about; null for integrals
};

// Heads written before the four blocks, in the order of the record.
const char* const kTetes[4] = {"\n\n int_vol_mail ", "\n int_vol_temps_mail ", "\n\n statistique_mail ",
                               "\n statistique_temps_mail "};

// A count of the record: unreadable, negative or beyond an int is a read error. Nothing
// is sized from it: the entries it announces are read one by one.
int LitNombreLesMail(std::istream& ent, const char* quoi)
{
  long long n = -1;
  ent >> n;
  KV_VERIF(!ent.fail() && n >= 0 && n <= std::numeric_limits<int>::max(),
           "\n Erreur : nombre " << quoi << " illisible ou negatif dans le fichier de redemarrage \n"
                                 << kLectureLesMail << "\n");
  return static_cast<int>(n);
}

// A name a restart file may add to the typed-quantity identifiers: a plain word of
// bounded length.
bool Nom_admissible(const std::string& nom)
{
  if (nom.empty() || nom.size() > kLongueurNomMax)
    return false;
  for (char c : nom)
  {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                    c == '-' || c == '.' || c == '+';
    if (!ok)
      return false;
  }
  return true;
}

// Reads the head of a typed quantity (identifier, degree of freedom, particular type)
// into q, the identifier being created when unknown; returns the particular type.
EnuTypeQuelParticulier LitEntete(std::istream& ent, TypeQuelconque& q)
{
  std::string nom, enu, type, ddl, code;
  ent >> nom >> enu >> type >> ddl >> code;
  KV_VERIF(!ent.fail(), "\n Erreur : fin de fichier dans la lecture d'une integrale ou d'une statistique \n"
                            << kLectureLesMail << "\n");
  KV_VERIF(TypeQuelconque_enum_etendu::VerifExistence(nom) || Nom_admissible(nom),
           "\n Erreur : nom de grandeur inacceptable dans le fichier de redemarrage : "
               << nom.substr(0, 80) << "\n" << kLectureLesMail << "\n");
  std::istringstream entete(nom + " " + enu + " " + type + " " + ddl + " " + code);
  return q.Lecture_un_avec_creation_TypeQuelconque_enum_etendu(entete);
}

// A new value of the class code names, filled from its value text on ent. Only values
// that carry the name they are published under can stand in these groups.
std::unique_ptr<TypeQuelconque::Grandeur> LitValeur(std::istream& ent, EnuTypeQuelParticulier code)
{
  std::unique_ptr<TypeQuelconque::Grandeur> g;
  switch (code)
  {
    case PARTICULIER_DDL_ETENDU: g = std::make_unique<Grandeur_Ddl_etendu>(); break;
    case PARTICULIER_VECTEUR_NOMMER: g = std::make_unique<Grandeur_Vecteur_Nommer>(); break;
    case PARTICULIER_SCALAIRE_DOUBLE_NOMMER_INDICER: g = std::make_unique<Grandeur_Double_Nommer_indicer>(); break;
    default:
      KV_ARRET("\n Erreur : grandeur sans nom de reference (" << NomTypeQuelParticulier(code)
                                                               << ") dans une integrale ou une statistique \n"
                                                               << kLectureLesMail << "\n");
  }
  g->Lecture_grandeur(ent);
  KV_VERIF(!ent.fail(), "\n Erreur : fin de fichier dans la lecture d'une integrale ou d'une statistique \n"
                            << kLectureLesMail << "\n");
  return g;
}

// Position of the entry of t with the identifier of q, 0 when none.
int Position(const Tableau<TypeQuelconque>& t, const TypeQuelconque& q)
{
  for (int i = 1; i <= t.Taille(); ++i)
    if (t(i) == q)
      return i;
  return 0;
}

// The entry found takes the value read, which must be of its class.
void Affecte(TypeQuelconque& entree, const TypeQuelconque::Grandeur& lu)
{
  TypeQuelconque::Grandeur* g = entree.Grandeur_pointee();
  KV_VERIF(g != nullptr && g->Type_enumGrandeurParticuliere() == lu.Type_enumGrandeurParticuliere(),
           "\n Erreur : la grandeur lue " << entree.EnuTypeQuelconque().NomPlein()
                                          << " n'est pas du type de celle qui existe \n" << kLectureLesMail << "\n");
  *g = lu;
}

// Publishes q under the name its value carries: the global quantity of that name takes
// its value, or q is registered under that name.
void Publie(ParaGlob& para, const TypeQuelconque& q, const char* entete)
{
  const std::string* nom = q.Const_Grandeur_pointee()->Nom_ref();
  KV_VERIF(nom != nullptr && !nom->empty(),
           entete << " nom_de_ref est nul, on ne peut pas continuer  " << "\n LesMaillages::Lecture_base_info(...");
  if (para.GrandeurGlobal(*nom) != nullptr)
    para.Mise_a_jour_grandeur_consultable(*nom)->Grandeur_pointee()->Affectation_numerique(*q.Const_Grandeur_pointee());
  else
    para.Ajout_grandeur_consultable(const_cast<TypeQuelconque*>(&q), *nom);
}

// Reads one block: keyword, count, then each pair (value at t, current value), which
// updates the entry of the same identifier or is appended without reference.
void LitGroupe(std::istream& ent, const Groupe& g, ParaGlob& para)
{
  std::string mot;
  ent >> mot;
  KV_VERIF(mot == g.mot_cle,
           g.erreur << " on attendait le mot cle " << g.mot_cle << " et on a lu " << mot << "  !\n" << kLectureLesMail);
  int nb = 0;
  ent >> std::ws;
  if (!ent.eof())
    nb = LitNombreLesMail(ent, "d'entrees");
  for (int k = 1; k <= nb; ++k)
  {
    TypeQuelconque lu_t, lu;
    const EnuTypeQuelParticulier code_t = LitEntete(ent, lu_t);
    std::unique_ptr<TypeQuelconque::Grandeur> val_t = LitValeur(ent, code_t);
    const int i_t = Position(*g.a_t, lu_t);
    if (i_t != 0)
      Affecte((*g.a_t)(i_t), *val_t);
    const EnuTypeQuelParticulier code = LitEntete(ent, lu);
    std::unique_ptr<TypeQuelconque::Grandeur> val = LitValeur(ent, code);
    int p = Position(*g.courant, lu);
    if (p != 0)
      Affecte((*g.courant)(p), *val);
    else
    {
      const int n = g.courant->Taille();
      KV_VERIF(g.a_t->Taille() == n && g.ref->Taille() == n,
               "\n Erreur : tables d'integrales ou de statistiques de tailles differentes \n"
                   << kLectureLesMail << "\n");
      p = n + 1;
      g.a_t->Change_taille(p);
      (*g.a_t)(p) = TypeQuelconque(lu_t.EnuTypeQuelconque(), lu_t.Enum(), *val_t);
      g.courant->Change_taille(p);
      (*g.courant)(p) = TypeQuelconque(lu.EnuTypeQuelconque(), lu.Enum(), *val);
      g.ref->Change_taille(p);
      (*g.ref)(p) = nullptr;
      // Keeps the table of what each statistic is about aligned with the others.
      if (g.pour != nullptr && g.pour->Taille() == n)
        g.pour->Change_taille(p);
    }
    if (g.cumul)
      (*g.a_t)(p).Grandeur_pointee()->Affectation_numerique(*(*g.courant)(p).Const_Grandeur_pointee());
    Publie(para, (*g.a_t)(p), g.entete_t);
    Publie(para, (*g.courant)(p), g.entete);
  }
}

}  // namespace

void LesMaillages::Ecriture_base_info(std::ostream& sort, int cas)
{
  sort << "\n ****les_maillages:_nombre= " << nbMaillageTotal;
  for (int i = 1; i <= nbMaillageTotal; ++i) tabMaillage(i)->Ecriture_base_info(sort, cas);
  if (cas != 2)
    return;
  const Tableau<TypeQuelconque>* courants[4] = {&integ_vol_typeQuel, &integ_vol_t_typeQuel, &statistique_typeQuel,
                                                &statistique_t_typeQuel};
  const Tableau<TypeQuelconque>* a_t[4] = {&integ_vol_typeQuel_t, &integ_vol_t_typeQuel_t, &statistique_typeQuel_t,
                                           &statistique_t_typeQuel_t};
  for (int g = 0; g < 4; ++g)
  {
    const int n = courants[g]->Taille();
    sort << kTetes[g] << n << " ";
    for (int i = 1; i <= n; ++i) sort << "\n" << (*a_t[g])(i) << " " << (*courants[g])(i);
  }
}

void LesMaillages::Lecture_base_info(std::istream& ent, int cas)
{
  KV_VERIF(cas == 1 || cas == 2,
           "\nErreur : valeur incorrecte du type de sauvegarde !\n" << kLectureLesMail << " cas= " << cas);
  std::string mot;
  ent >> mot;
  if (mot == "buf0_lesMaillages")
  {
    for (int i = 0; i < 3; ++i) ent.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    ent >> mot;  // stands for "****les_maillages:_nombre="
  }
  const int n = LitNombreLesMail(ent, "de maillages");

  if (cas == 1)
  {
    // The meshes are rebuilt from nothing: existing ones would be lost or clash by name.
    KV_VERIF(nbMaillageTotal == 0, "\n Erreur : relecture complete des maillages alors que "
                                       << nbMaillageTotal << " maillage(s) existe(nt) deja \n"
                                       << kLectureLesMail << "\n");
    for (int i = 1; i <= n; ++i)
    {
      if (i > nbMaillageAlloue)
      {
        nbMaillageAlloue += pasAllocation;
        tabMaillage.Change_taille(nbMaillageAlloue);
      }
      tabMaillage(i) = new Maillage(mapNomMail, i, ParaGlob::Dimension(), ".");
      // Counted as soon as it exists, so that a stop in its record leaves no hole.
      nbMaillageTotal = i;
      tabMaillage(i)->Lecture_base_info(ent, 1);
      KV_VERIF(tabMaillage(i)->Num_maillage() == i, "\n Erreur : le maillage " << i << " de la sauvegarde porte le numero "
                                                                              << tabMaillage(i)->Num_maillage()
                                                                              << "\n" << kLectureLesMail << "\n");
    }
    Mise_a_jour_type_pb_type_associe_ddl();
    return;
  }

  // Incremental record: onto the meshes in place, which must be those of the record.
  KV_VERIF(n == nbMaillageTotal, "\n Erreur : la sauvegarde contient " << n << " maillage(s) alors que le calcul en a "
                                                                     << nbMaillageTotal << "\n"
                                                                     << kLectureLesMail << "\n");
  for (int i = 1; i <= n; ++i) tabMaillage(i)->Lecture_base_info(ent, 2);

  const char* const integ = "\n *** pb dans l'integration  !! ";
  const char* const stat = "\n *** pb dans statistique  !! ";
  const Groupe groupes[4] = {
      {"int_vol_mail", "\nErreur : en lecture de l'entete de l'integration de volume eventuelle", integ, integ, false,
       &integ_vol_typeQuel, &integ_vol_typeQuel_t, &ref_integ_vol, nullptr},
      {"int_vol_temps_mail", "\nErreur : en lecture de l'entete de l'integration de volume et en temps eventuelle",
       integ, integ, true, &integ_vol_t_typeQuel, &integ_vol_t_typeQuel_t, &ref_integ_vol_t, nullptr},
      {"statistique_mail", "\nErreur : en lecture de l'entete de statistique eventuelle", stat, stat, false,
       &statistique_typeQuel, &statistique_typeQuel_t, &ref_statistique, &pour_statistique_de_ddl},
      {"statistique_temps_mail",
       "\nErreur : en lecture de l'entete de la statistique avec cumul en temps eventuelle", integ,
       "\n *** pb dans statistique avec cuml en temps  !! ", true, &statistique_t_typeQuel,
       &statistique_t_typeQuel_t, &ref_statistique_t, &pour_statistique_t_de_ddl}};
  for (const Groupe& g : groupes) LitGroupe(ent, g, *paraGlob);
}

void LesMaillages::SchemaXML_LesMaillages(std::ostream& sort, Enum_IO_XML enu) const
{
  switch (enu)
  {
    case XML_TYPE_GLOBAUX:
      DeuxEntiers().SchemaXML_DeuxEntiers(sort, enu);
      Maillage::SchemaXML_Maillages(sort, enu);
      break;
    case XML_IO_POINT_INFO:
      sort << "\n      <xs:element name=\"LesMaillages\" >"
           << "\n        <xs:complexType>"
           << "\n          <xs:annotation>"
           << "\n            <xs:documentation> une suite de maillages </xs:documentation>"
           << "\n          </xs:annotation>"
           << "\n          <xs:sequence>"
           << "\n            <xs:element name=\"Maillage\" type=\"Maillage\" "
           << "\n                        minOccurs=\"1\" maxOccurs=\"unbounded\" />"
           << "\n          </xs:sequence>"
           << "\n        </xs:complexType>"
           << "\n      </xs:element>";
      break;
    default: break;
  }
}
