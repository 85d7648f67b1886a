/*
 * Holds one linear condition between degrees of freedom of nodes: reads it, compares it, prints
 * it, saves and restores it, and turns it into the relation of one group of nodes. Lecture ends
 * with Initialisation_condil, which sets the family size that ConstructionEgalite needs.
 * ConstructionCondition and ConstructionEgalite both finish in Construction, which fills the
 * caller's Condilineaire and fixes the eliminated entry on a node. For a projection on a line or
 * plane, centre and direction must be up to date before a point is projected, and the projection
 * sets the right-hand side the relation uses. When load curves are present, val_fctch must hold
 * one value per curve.
 */
#include "conditions/I_O_Condilineaire.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <utility>
#include <vector>

#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "frame/Verif.h"
#include "geometry/Coordonnee.h"
#include "nodes/Noeud.h"

namespace {

const char* const kMessageLecture = "*** lecture d'une reference de condition lineaire ****";
constexpr int kMaxListe = 1000;  // longest list of one record

// In an axisymmetric problem one dimension carries no unknown here, so a declared dimension of 3
// counts as 2.
int DimEffective() { return ParaGlob::Dimension() - (ParaGlob::AxiSymetrie() ? 1 : 0); }

// At the end of the record the extraction fails and the fresh string stays empty. The callers take
// an empty word as the sign that nothing is left.
std::string LitMot(UtilLecture& entree)
{
  std::string mot;
  *entree.flot_donnee >> mot;
  return mot;
}

// Ends the message with the place of the record and hands the reading error to the caller
// of the section.
[[noreturn]] void ErreurLecture(UtilLecture& entree, const std::string& message = kMessageLecture)
{
  const bool fr = ParaGlob::Francais();
  std::cout << (fr ? ", fichier " : ", file ") << entree.Nom_fichier_courant() << (fr ? " ligne " : " line ")
            << entree.Numero_ligne_courante() << " ";
  entree.MessageBuffer(message);
  throw UtilLecture::ErrNouvelleDonnee(-1);
}

// The next word must be `attendu`; otherwise prints debut, the word read and fin.
void MotAttendu(UtilLecture& entree, const std::string& attendu, const char* debut, const char* milieu,
                const std::string& message = kMessageLecture)
{
  const std::string mot = LitMot(entree);
  if (mot == attendu) return;
  std::cout << debut << milieu << mot << " ";
  ErreurLecture(entree, message);
}

// The record is read: a word left on it is a reading error, never passed over.
void FinEnregistrement(UtilLecture& entree, const char* apres)
{
  std::string mot;
  if (!(*entree.flot_donnee >> mot)) return;
  std::cout << "\n erreur de lecture d'une condition limite lineaire, le mot \"" << mot << "\" est en trop apres "
            << apres;
  ErreurLecture(entree);
}

// A real that must be the whole word: a typo is a reading error, never 0.
double ReelDe(UtilLecture& entree, const std::string& mot, const char* quoi)
{
  // strtod puts the first unread character in fin, so "1.5x" stops at x and is refused. An empty
  // word is tested first, as fin is then still null. The isfinite test refuses "nan" and "inf",
  // which strtod accepts.
  char* fin = nullptr;
  // strtod sets errno on a range error but does not clear it, so an old value would make a good
  // number look out of range.
  errno = 0;
  const double x = mot.empty() ? 0. : std::strtod(mot.c_str(), &fin);
  if (mot.empty() || *fin != '\0' || errno == ERANGE || !std::isfinite(x))
  {
    std::cout << "\n erreur de lecture d'une condition limite lineaire, on attendait un reel pour " << quoi
              << " et on a lue: " << mot << " ";
    ErreurLecture(entree);
  }
  return x;
}

double LitReel(UtilLecture& entree, const char* quoi) { return ReelDe(entree, LitMot(entree), quoi); }

int EntierDe(UtilLecture& entree, const std::string& mot, const char* quoi)
{
  // Same whole-word rule as ReelDe: "3.0" stops at the point and is refused. The bounds are tested
  // on the long, before the conversion to int, because long may be wider.
  char* fin = nullptr;
  errno = 0;
  const long x = mot.empty() ? 0 : std::strtol(mot.c_str(), &fin, 10);
  if (mot.empty() || *fin != '\0' || errno == ERANGE || x > 2147483647L || x < -2147483647L)
  {
    std::cout << "\n erreur de lecture d'une condition limite lineaire, on attendait un entier pour " << quoi
              << " et on a lue: " << mot << " ";
    ErreurLecture(entree);
  }
  return static_cast<int>(x);
}

int LitEntier(UtilLecture& entree, const char* quoi) { return EntierDe(entree, LitMot(entree), quoi); }

// A list that ends before its end word (end of the record) is a reading error.
void FinListeManquante(UtilLecture& entree, const char* fin)
{
  std::cout << "\n erreur de lecture d'une condition limite lineaire, fin de l'enregistrement atteinte"
            << " avant le mot cle " << fin << " ";
  ErreurLecture(entree);
}

// Moves a list from numbering by 0 to the numbering by 1 of Tableau; an empty list gives an empty
// table.
template <class T>
Tableau<T> VersTableau(const std::vector<T>& v)
{
  Tableau<T> t(static_cast<int>(v.size()));
  for (int i = 1; i <= t.Taille(); ++i) t(i) = v[static_cast<std::size_t>(i - 1)];
  return t;
}

// Copies a coefficient vector, component by component, into the type that the line and plane
// setters are given.
Coordonnee VersPoint(const Vecteur& v)
{
  Coordonnee c(v.Taille());
  for (int i = 1; i <= v.Taille(); ++i) c(i) = v(i);
  return c;
}

// Restart words: one word each, "_" for an empty one.
void Mot(std::istream& ent, std::string& s) { ent >> s; }

// Sets the unit vector of a line or plane exactly as written in a restart record (a second
// normalisation could move its last digit); its norm was checked by the caller.
template <class G>
void VecteurExact(G& g, const char* mot, const Coordonnee& point, const Coordonnee& u)
{
  std::stringstream ss;
  ss << mot << " A= " << point << " U= " << u;
  ss >> g;
}

void ArretRelecture()
{
  std::cout << "\n erreur en lecture d'une condition lineaire "
            << "\n operator >> (istream & entree, I_O_Condilineaire & cLL) " << std::endl;
  Sortie(1);
}

}  // namespace

// ------------------------------------------------------------------ value semantics

I_O_Condilineaire::I_O_Condilineaire()
    : Condilineaire(),
      t_min(0.),
      t_max(ConstMath::tresgrand),
      echelle(1.),
      enu(NU_DDL),
      nbddlfamille(0),
      condition_relative(0),
      precedent(0),
      def_auto_par_rotation(false),
      type_centre(1),
      noe_centre(nullptr),
      stricte_egalite(false)
{
}

// The copy points to the same centre node as the source.
I_O_Condilineaire::I_O_Condilineaire(const I_O_Condilineaire& a) = default;

I_O_Condilineaire& I_O_Condilineaire::operator=(const I_O_Condilineaire& a)
{
  if (this == &a) return *this;
  Condilineaire::operator=(a);
  // The mesh names of the associated references go with the main mesh name: they are copied
  // together or dropped together. When neither side has a main name there is nothing to drop.
  if (a.nom_maillage)
  {
    nom_maillage = a.nom_maillage;
    nom_mail_associe = a.nom_mail_associe;
  }
  else if (nom_maillage)
  {
    nom_maillage.Reset();
    nom_mail_associe.Change_taille(0);
  }
  nom_ref = a.nom_ref;
  refs_associe = a.refs_associe;
  t_min = a.t_min;
  t_max = a.t_max;
  echelle = a.echelle;
  enu = a.enu;
  nbddlfamille = a.nbddlfamille;
  condition_relative = a.condition_relative;
  precedent = a.precedent;
  tab_fctch = a.tab_fctch;
  val_fctch = a.val_fctch;
  def_auto_par_rotation = a.def_auto_par_rotation;
  type_centre = a.type_centre;
  ref_noeud_centre = a.ref_noeud_centre;
  noe_centre = a.noe_centre;
  plan_projection = a.plan_projection;
  droite_projection = a.droite_projection;
  stricte_egalite = a.stricte_egalite;
  return *this;
}

// ------------------------------------------------------------------ reading

void I_O_Condilineaire::Lecture(UtilLecture& entree)
{
  // Reading follows the records in order: the reference and its kind, an optional record of
  // options, then the record of the value and coefficients, with the curves on a further one. A
  // wrong word ends in ErreurLecture, which throws, so the object may then be partly filled.
  const int dim = DimEffective();
  // record A: ["nom_mail=" mesh] reference "enu=" kind
  std::string mot = LitMot(entree);
  if (mot == "nom_mail=")
  {
    nom_maillage.Reset(new std::string(LitMot(entree)));
    mot = LitMot(entree);
  }
  nom_ref = mot;
  if (nom_ref.empty())
  {
    std::cout << "\n erreur de lecture d'une reference de condition limite lineaire "
              << " le nom de la reference a une longueur nulle \n";
    ErreurLecture(entree);
  }
  MotAttendu(entree, "enu=", "\n erreur de lecture d'une reference de condition limite lineaire ",
             " on attendait enu= , et on a lue: ");
  mot = LitMot(entree);
  if (!ExisteEnum_ddl(mot))
  {
    std::cout << "\n erreur de lecture de l'enumere de condition limite lineaire, il n'existe pas "
              << " dans la liste des enumeres correctes: on a lue: " << mot << " ";
    ErreurLecture(entree);
  }
  // The first entry of the family is stored instead of the word read. The test of enu against X1
  // for projections and the family tables rely on this.
  enu = PremierDdlFamille(Id_nom_ddl(mot));
  FinEnregistrement(entree, ("enu= " + mot).c_str());
  entree.NouvelleDonnee();

  // record B, optional: its items in any order, each at most once
  echelle = 1.;
  condition_relative = 0;
  bool passe = false;
  std::vector<std::string> lus;
  {
    static const char* const kItems[] = {"refs_associe=", "ECHELLE:", "TEMPS_MINI=", "TEMPS_MAXI=",
                                         "CONDITION_RELATIVE="};
    const auto item = [](const std::string& m) {
      for (const char* k : kItems)
        if (m == k) return true;
      return false;
    };
    std::istringstream& flot = *entree.flot_donnee;
    for (;;)
    {
      // The position is noted before the word is read, so that a word which is no option can be
      // given back to the code reading the next record type.
      const std::streampos debut = flot.tellg();
      mot = LitMot(entree);
      if (!item(mot))
      {
        // The state is cleared before seekg, because a read that failed at the end of the record
        // would make the repositioning fail as well.
        flot.clear();
        flot.seekg(debut);
        break;
      }
      for (const std::string& l : lus)
        if (l == mot)
        {
          std::cout << "\n erreur de lecture d'une condition limite lineaire sur la reference " << nom_ref
                    << " : le mot cle " << mot << " est donne deux fois";
          ErreurLecture(entree);
        }
      lus.push_back(mot);
      // passe records that this line held options, so a new record must be fetched after it.
      // Without any option, the current record is already the one with the value.
      passe = true;
      if (mot == "refs_associe=")
      {
        // With a main mesh name, each associated reference gets one mesh name, its own or the main
        // one. For main mesh m1, the list "N2 nom_mail= m2 N3" gives references N2, N3 and meshes
        // m1, m2. Without a main name, mails stays empty.
        std::vector<std::string> refs, mails;
        for (int i = 0; i < kMaxListe; ++i)
        {
          mot = LitMot(entree);
          if (mot == "fin_list_refs_associe_") break;
          if (mot.empty()) FinListeManquante(entree, "fin_list_refs_associe_");
          if (nom_maillage)
          {
            if (mot == "nom_mail=")
            {
              mails.push_back(LitMot(entree));
              mot = LitMot(entree);
              // A mesh name must be followed by a reference; an empty word here means that the
              // record stopped in between.
              if (mot.empty()) FinListeManquante(entree, "fin_list_refs_associe_");
            }
            else
              mails.push_back(*nom_maillage);
            refs.push_back(mot);
          }
          else
          {
            if (mot == "nom_mail=")
            {
              std::cout << "\n erreur en lecture : on a lue: " << mot << " or la ref "
                        << " principal ne comporte pas de nom de maillage, dans ce cas les ref"
                        << " secondaires ne doivent pas comporter de nom de maillage !! ";
              ErreurLecture(entree, "*** lecture des  references secondaire d'une condition lineaire ****");
            }
            refs.push_back(mot);
          }
        }
        refs_associe = VersTableau(refs);
        nom_mail_associe = VersTableau(mails);
      }
      else if (mot == "ECHELLE:")
        echelle = LitReel(entree, "ECHELLE:");
      else if (mot == "TEMPS_MINI=")
        t_min = LitReel(entree, "TEMPS_MINI=");
      else if (mot == "TEMPS_MAXI=")
        t_max = LitReel(entree, "TEMPS_MAXI=");
      else
        condition_relative = LitEntier(entree, "CONDITION_RELATIVE=");
    }
    // the scale alone may also begin the record of the value
    if (lus.size() == 1 && lus.front() == "ECHELLE:")
    {
      // With "ECHELLE: 2 val_condi_lineaire= 0" a word follows the scale, so passe goes back to
      // false and reading goes on along the same record. If nothing follows, the scale had a
      // record of its own. The word looked at is given back in both cases.
      const std::streampos debut = flot.tellg();
      if (!LitMot(entree).empty()) passe = false;
      flot.clear();
      flot.seekg(debut);
    }
  }
  // the condition is active for t_min < t <= t_max: an empty window would drop it
  if (!(t_min < t_max))
  {
    // Equal bounds are refused too: with t_min still 0, a lone "TEMPS_MAXI= 0" ends here.
    std::cout << "\n erreur de lecture d'une condition limite lineaire sur la reference " << nom_ref
              << " : TEMPS_MINI= " << t_min << " n'est pas inferieur a TEMPS_MAXI= " << t_max
              << ", la condition n'agirait a aucun temps";
    ErreurLecture(entree);
  }
  if (passe)
  {
    const std::string apres = refs_associe.Taille() != 0 ? std::string("fin_list_refs_associe_")
                                                         : "la valeur de " + lus.back();
    FinEnregistrement(entree, apres.c_str());
    entree.NouvelleDonnee();
  }

  // record C
  def_auto_par_rotation = false;
  if (Contient(entree, "def_auto_coef_planOuDroite_"))
  {
    // In dimension 1 there is neither a line direction nor a plane normal to define.
    if (dim == 1)
    {
      std::cout << "\n erreur de lecture: on ne peut pas faire de definition automatique avec la dimension 1 ";
      ErreurLecture(entree);
    }
    def_auto_par_rotation = true;
    MotAttendu(entree, "def_auto_coef_planOuDroite_",
               "\n erreur de lecture: position de  def_auto_coef_planOuDroite_ erronee, pour un  condition ",
               " limite lineaire,  on attendait def_auto_coef_planOuDroite_ , et on a lue: ");
    // The refusals that follow protect what Construction assumes of a projection: a single node,
    // and coefficients taken from the line or plane itself and not from a scaled or relative
    // relation.
    const char* const tete = "\n erreur de coherence: dans le cas du condition lineaire automatique avec ligne ou plan ";
    if (refs_associe.Taille() != 0)
    {
      std::cout << "\n erreur de lecture: dans le cas du condition lineaire automatique avec ligne ou plan "
                << " on ne peut pas avoir de reference associe ";
      ErreurLecture(entree);
    }
    if (enu != X1)
    {
      std::cout << tete << " on ne peut pas utiliser comme enumere: " << Nom_ddl(enu)
                << " (les noeuds sont projetes : la condition porte sur leurs positions, enu= X1)";
      ErreurLecture(entree);
    }
    if (echelle != 1.)
    {
      std::cout << tete << " on ne peut pas utiliser une echelle (ici= " << echelle << " ) differente de 1. !! ";
      ErreurLecture(entree);
    }
    if (condition_relative != 0)
    {
      std::cout << tete
                << " on ne peut pas utiliser une condition relative (cela ne signifie rien dans le cas d'une projection ) !! ";
      ErreurLecture(entree);
    }
    // The dimension of the line or plane is set before a centre or a direction is given to it.
    if (dim == 2)
      droite_projection.Change_dim(dim);
    else
      plan_projection.Change_dim(dim);
    mot = LitMot(entree);
    // A fixed centre is placed at once. For a node centre only the kind (2 for t0, 3 for t) and
    // the node's name and number are stored; ChangeCentreNoeudRotation places the point when it
    // gets the node.
    if (mot == "centre_fixe_")
    {
      type_centre = 1;
      Coordonnee centre(dim);
      centre.Lecture(entree);
      if (dim == 2)
        droite_projection.Change_ptref(centre);
      else
        plan_projection.Change_ptref(centre);
    }
    else if (mot == "centre_noeud_a_t0_" || mot == "centre_noeud_a_t_")
    {
      type_centre = (mot == "centre_noeud_a_t0_") ? 2 : 3;
      mot = LitMot(entree);
      if (mot == "nom_mail=")
      {
        ref_noeud_centre.nom1 = LitMot(entree);
        ref_noeud_centre.n = LitEntier(entree, "le numero du noeud centre");
      }
      else
      {
        // Without a mesh name the word already read is the node number itself. The name is cleared
        // so that one from an earlier reading does not stay.
        ref_noeud_centre.nom1.clear();
        ref_noeud_centre.n = EntierDe(entree, mot, "le numero du noeud centre");
      }
    }
    else
    {
      std::cout << "\n erreur de lecture: on attendait : centre_fixe_ ou centre_noeud_a_t0_ "
                << " ou centre_noeud_a_t_ et on a lue: " << mot;
      ErreurLecture(entree);
    }
  }
  stricte_egalite = Contient(entree, "stricte_egalite_");

  // A projection gets its right-hand side from ProjectionSurPlanDroite_et_calValCondiLin and a
  // strict equality uses 0, so a value is read in the remaining case only.
  if (!def_auto_par_rotation && !stricte_egalite)
  {
    MotAttendu(entree, "val_condi_lineaire=",
               "\n erreur de lecture: val_condi_lineaire  pour un  condition limite lineaire ",
               " on attendait val_condi_lineaire= , et on a lue: ");
    BetaChange() = LitReel(entree, "val_condi_lineaire=");
  }

  if (stricte_egalite)
  {
    // A strict equality carries no coefficients: ConstructionEgalite makes them itself, 1 and -1
    // on the chosen component. Words that would alter this relation are therefore refused.
    const char* const tete = "\n erreur de coherence: dans le cas d'une condition stricte_egalite_ ";
    if (echelle != 1.)
    {
      std::cout << tete << " on ne peut pas utiliser une echelle (ici= " << echelle << " ) differente de 1. !! ";
      ErreurLecture(entree);
    }
    if (Contient(entree, "coefficients=") || Contient(entree, "CONDITION_RELATIVE="))
    {
      std::cout << tete << " on ne peut pas utiliser les mots cles coefficients= , CONDITION_RELATIVE= !! ";
      ErreurLecture(entree);
    }
    // If both keywords were given, the reading still ends in an error below: a projection allows
    // no associated reference, while a strict equality requires at least one.
    if (!def_auto_par_rotation)
    {
      const std::string lu = LitMot(entree);
      if (lu != "stricte_egalite_")
      {
        std::cout << "\n erreur de lecture d'une condition limite lineaire stricte_egalite_ : on attendait "
                  << "stricte_egalite_ seul sur l'enregistrement, et on a lue: " << lu;
        ErreurLecture(entree);
      }
      FinEnregistrement(entree, "stricte_egalite_");
    }
    // without associated nodes there is nothing to equal
    if (refs_associe.Taille() == 0)
    {
      std::cout << tete << " sur la reference " << nom_ref
                << " il faut au moins une reference associee (refs_associe= ... fin_list_refs_associe_) !! ";
      ErreurLecture(entree);
    }
    // A relative flag from the option record has no effect on a strict equality and is put back to
    // 0. Curves left from an earlier reading are removed, and the method returns before the
    // coefficients.
    condition_relative = 0;
    tab_fctch.Change_taille(0);
    Initialisation_condil();
    return;
  }

  // coefficients
  MotAttendu(entree, "coefficients=", "\n erreur de lecture des coefficients de la  condition limite lineaire ",
             " on attendait coefficients= , et on a lue: ");
  std::vector<double> coefs;
  for (int i = 0; i < kMaxListe; ++i)
  {
    // The word is read first and converted afterwards, as it may be the end word and not a number.
    mot = LitMot(entree);
    if (mot == "fin_list_coefficients_") break;
    if (mot.empty()) FinListeManquante(entree, "fin_list_coefficients_");
    coefs.push_back(ReelDe(entree, mot, "un coefficient"));
  }
  {
    // only the load curves' keyword may follow the list
    std::istringstream& flot = *entree.flot_donnee;
    // Looks one word ahead. If it is not the curves' keyword, the word is given back so that
    // FinEnregistrement can name it as the surplus word.
    const std::streampos debut = flot.tellg();
    if (LitMot(entree) != "AvecFonctionsDeCharges_")
    {
      flot.clear();
      flot.seekg(debut);
      FinEnregistrement(entree, "fin_list_coefficients_");
    }
  }
  const int n = static_cast<int>(coefs.size());
  Vecteur& v = Valchange();
  v.Change_taille(n);
  for (int i = 1; i <= n; ++i) v(i) = coefs[static_cast<std::size_t>(i - 1)];
  // The main node and each associated node bring one coefficient per entry of the family. With a
  // family of 3 and two associated references, 3 * (1 + 2) = 9 coefficients are expected.
  nbddlfamille = TableauTypeDdlmobileAvecAxi(enu).Taille();
  const int attendu = nbddlfamille * (1 + refs_associe.Taille());
  if (n != attendu)
  {
    std::cout << "\n erreur de lecture des coefficients de la condition lineaire, leur nombre  " << n
              << " est differente de (1 + le nombre de reference associe)*le nombre de ddl de la famille = "
              << attendu << " ";
    if (ParaGlob::AxiSymetrie()) std::cout << "(ici en axi) ";
    ErreurLecture(entree);
  }
  if (def_auto_par_rotation)
  {
    // the test of Plan and Droite, made here to name the record
    const double norme = v.Norme();
    if (!(norme > ConstMath::petit))
    {
      const bool fr = ParaGlob::Francais();
      std::cout << (fr ? "\nErreur : la norme du vecteur est trop petite !" : "\nError: the norm of the vector is too small!")
                << "\nnorme = " << norme
                << (fr ? "\n erreur en lecture de la condition lineaire sur la reference "
                       : "\n error in reading the linear condition on the reference ")
                << nom_ref << " : def_auto_coef_planOuDroite_ coefficients= ";
      for (int i = 1; i <= n; ++i) std::cout << v(i) << " ";
      std::cout << (dim == 2 ? (fr ? ": la direction de la droite est nulle" : ": the direction of the line is zero")
                             : (fr ? ": la normale du plan est nulle" : ": the normal of the plane is zero"));
      ErreurLecture(entree);
    }
    // The same list of coefficients has two meanings: in dimension 2 it is the direction of the
    // line, in dimension 3 the normal of the plane. Construction derives the normal of the line
    // from its direction.
    if (dim == 2)
      droite_projection.Change_vect(VersPoint(v));
    else
      plan_projection.Change_normal(VersPoint(v));
  }

  // load curves
  tab_fctch.Change_taille(0);
  if (Contient(entree, "AvecFonctionsDeCharges_"))
  {
    // The keyword only announces the curves; their list stands on the next record.
    entree.NouvelleDonnee();
    const char* const tete = "\n erreur de lecture d'une liste de fonctions de charge  ";
    MotAttendu(entree, "deb_fonction_de_charge=", tete,
               " pour un  condition limite lineaire  on attendait deb_fonction_de_charge= , et on a lue: ");
    std::vector<std::string> noms;
    for (int i = 0; i < kMaxListe; ++i)
    {
      mot = LitMot(entree);
      if (mot == "fin_list_fonctions_de_charges_") break;
      if (mot.empty()) FinListeManquante(entree, "fin_list_fonctions_de_charges_");
      noms.push_back(mot);
    }
    FinEnregistrement(entree, "fin_list_fonctions_de_charges_");
    // tab_fctch keeps the curve of the value first and that of coefficient i at i + 1. A
    // projection is given one curve per coefficient, so the first is doubled: c1 c2 c3 becomes c1
    // c1 c2 c3.
    if (def_auto_par_rotation)
    {
      // the value follows the curve of the first coefficient
      noms.insert(noms.begin(), noms.empty() ? std::string() : noms.front());
      // An empty list would now hold one empty name. Clearing it makes the count test below report
      // 0 curves.
      if (noms.size() == 1) noms.clear();
    }
    tab_fctch = VersTableau(noms);
    // One curve for the value plus one per coefficient: 9 coefficients need 10 curves.
    if (tab_fctch.Taille() != n + 1)
    {
      std::cout << tete << " pour un  condition limite lineaire "
                << " le nombre de fonctions de charge lue (ici: " << tab_fctch.Taille();
      if (def_auto_par_rotation)
        std::cout << " ) doit etre egal au nombre de coefficient  pour la valeur de condition lineaire de projection "
                  << " ce qui devrait faire : " << n << " ";
      else
        std::cout << " ) doit etre egal au nombre de coefficient + 1 pour la valeur de condition lineaire "
                  << " ce qui devrait faire : " << n + 1 << " ";
      ErreurLecture(entree);
    }
  }
  else if (condition_relative != 0)
  {
    std::cout << "\n **** Warning !!! les conditions lineaires relatives ne fonctionnent que avec des courbes de charge "
              << " dans le cas de conditions simples (fixes) on se refere toujours a la situation a t=0 " << std::endl;
    // The flag is dropped after the warning, so that Construction does not treat a condition
    // without curves as an increment from time t.
    condition_relative = 0;
  }
  Initialisation_condil();
}

// Sets the family size from enu, then checks that the coefficients fill it for the main node and
// each associated one. A strict equality returns after the first step, since it has no
// coefficients to count.
void I_O_Condilineaire::Initialisation_condil()
{
  nbddlfamille = TableauTypeDdlmobileAvecAxi(enu).Taille();
  if (stricte_egalite) return;
  const int nb = 1 + refs_associe.Taille();
  KV_VERIF(Val().Taille() == nbddlfamille * nb,
           "\n erreur de dimension: le nombre de coefficient de la condition limite = "
               << Val().Taille() << " est different du nombre de ddl de la famille concernee " << nbddlfamille
               << " fois le nombre de noeud " << " c'est-a-dire (1 + le nombre de ref secondaire) = " << nb
               << " ce qui fait: " << nbddlfamille * nb << std::endl);
}

// ------------------------------------------------------------------ equality, display

bool I_O_Condilineaire::operator==(const I_O_Condilineaire& a) const
{
  // Both must have a mesh name or both lack one. This goes first because the next line reads the
  // two strings through their pointers.
  if (static_cast<bool>(nom_maillage) != static_cast<bool>(a.nom_maillage)) return false;
  if (nom_maillage && *nom_maillage != *a.nom_maillage) return false;
  if (def_auto_par_rotation != a.def_auto_par_rotation || stricte_egalite != a.stricte_egalite) return false;
  const int dim = DimEffective();
  // Two projections are compared by centre and current direction. The right-hand side is left out:
  // it is recomputed for each projected point and so depends on the last point treated.
  if (def_auto_par_rotation)
  {
    if (type_centre != a.type_centre) return false;
    if (type_centre == 1)
    {
      if (dim == 2 ? !(droite_projection.PointDroite() == a.droite_projection.PointDroite())
                   : !(plan_projection.PointPlan() == a.plan_projection.PointPlan()))
        return false;
    }
    else if (!(ref_noeud_centre == a.ref_noeud_centre))
      return false;
    // The nodes are compared by address, so two centres with equal coordinates but different node
    // objects count as different.
    if (noe_centre != a.noe_centre) return false;
    if (dim == 2 ? !(droite_projection.VecDroite() == a.droite_projection.VecDroite())
                 : !(plan_projection.Vecplan() == a.plan_projection.Vecplan()))
      return false;
  }
  else if (!stricte_egalite)
  {
    if (Beta() != a.Beta() || !(Val() == a.Val())) return false;
  }
  // Reals are compared exactly, without a tolerance. The curve values and the family size take no
  // part: the first are momentary and the second follows from enu.
  return nom_ref == a.nom_ref && refs_associe == a.refs_associe && nom_mail_associe == a.nom_mail_associe &&
         t_min == a.t_min && t_max == a.t_max && echelle == a.echelle && precedent == a.precedent && enu == a.enu &&
         tab_fctch == a.tab_fctch && condition_relative == a.condition_relative;
}

namespace {
// The centre of a projection, as in the restart form.
void EcritCentre(std::ostream& s, int type_centre, const Coordonnee& point, const String_et_entier& ref)
{
  // type_centre is written first because it tells the reader whether a point (1) or a node name
  // with its number (2 or 3) follows.
  s << " type_centre= " << type_centre;
  if (type_centre == 1)
    s << " centre_fixe= " << point << " ";
  else
  {
    // a centre node without mesh name: "_" keeps the record readable
    String_et_entier mot(ref.nom1.empty() ? std::string("_") : ref.nom1, ref.n);
    s << (type_centre == 2 ? " centre_noeud_t0= " : " centre_noeud_t= ") << mot << " ";
  }
}
}  // namespace

void I_O_Condilineaire::Affiche() const
{
  std::ostream& s = std::cout;
  const std::streamsize precision = s.precision();  // the vector and table writers change it
  if (nom_maillage)
    s << "\n nom_mail= " << *nom_maillage;
  else
    s << "\n";
  s << " ref_princ= " << nom_ref;
  if (refs_associe.Taille() != 0)
  {
    // The mesh name is printed before each associated reference only when there is a main one, as
    // nom_mail_associe is filled in that case only.
    s << " ref_associe= ";
    for (int i = 1; i <= refs_associe.Taille(); ++i)
    {
      if (nom_maillage) s << nom_mail_associe(i) << " ";
      s << refs_associe(i) << " ";
    }
  }
  s << "\n type_ddl= " << Nom_ddl(enu) << " def_auto_par_rotation= " << def_auto_par_rotation
    << " stricte_egalite= " << stricte_egalite;
  const int dim = DimEffective();
  if (def_auto_par_rotation)
  {
    EcritCentre(s, type_centre, dim == 2 ? droite_projection.PointDroite() : plan_projection.PointPlan(),
                ref_noeud_centre);
    if (dim == 2)
      s << " dir_droite_now= " << droite_projection.VecDroite() << " dir_droite0= " << Val();
    else
      s << " normal_plan_now= " << plan_projection.Vecplan() << " normal_plan0= " << Val();
  }
  else if (!stricte_egalite)
    s << " val_condi= " << Beta() << " coefficients= " << Val();
  s << " temps_mini= " << t_min << " temps_maxi= " << t_max << " echelle= " << echelle
    << " activite_actuelle: " << precedent << "  condition_relative= " << condition_relative << " "
    << " courbe_charge= " << tab_fctch << std::endl;
  s.precision(precision);
}

// ------------------------------------------------------------------ restart form

std::ostream& operator<<(std::ostream& sort, const I_O_Condilineaire& c)
{
  // The output is positional: operator>> reads the same fields in the same order and skips the
  // keywords between them. A field added or moved here has to be added or moved there. The
  // precision is set again several times because writing a vector or table may change it.
  sort << std::setprecision(ParaGlob::NbdigdoCA());
  sort << " I_O_Condilineaire___ref_princ= ";
  // The flag 1 or 0 tells the reader whether a mesh name follows, here and before each associated
  // reference.
  if (c.nom_maillage)
    sort << "1" << " " << *c.nom_maillage << " ";
  else
    sort << "0" << " ";
  sort << c.nom_ref << " ";
  sort << " ref_associe___taille= " << c.refs_associe.Taille() << " ";
  for (int i = 1; i <= c.refs_associe.Taille(); ++i)
  {
    if (c.nom_maillage) sort << c.nom_mail_associe(i) << " ";
    sort << c.refs_associe(i) << " ";
  }
  sort << "\n type_ddl= " << Nom_ddl(c.enu);
  sort << " def_auto_par_rotation= " << c.def_auto_par_rotation << " stricte_egalite= " << c.stricte_egalite;
  // A strict equality stops at its two flags and the time data. The reader puts back the scale,
  // the relative flag and the empty curve table by itself.
  if (!c.stricte_egalite)
  {
    const int dim = DimEffective();
    if (c.def_auto_par_rotation)
    {
      EcritCentre(sort, c.type_centre,
                  dim == 2 ? c.droite_projection.PointDroite() : c.plan_projection.PointPlan(), c.ref_noeud_centre);
      if (dim == 2)
        sort << " dir_droite_now= " << c.droite_projection.VecDroite() << " dir_droite0= " << c.Val();
      else
        sort << " normal_plan_now= " << c.plan_projection.Vecplan() << " normal_plan0= " << c.Val();
    }
    else
      sort << " val_condi= " << std::setprecision(ParaGlob::NbdigdoCA()) << c.Beta() << " coefficients= " << c.Val();
    sort << std::setprecision(ParaGlob::NbdigdoCA());
    sort << "  condition_relative= " << c.condition_relative << " " << " echelle= " << c.echelle;
    sort << "\n courbe_charge= " << c.tab_fctch;
  }
  sort << std::setprecision(ParaGlob::NbdigdoCA());
  sort << "\n tmin= " << c.t_min << " tmax= " << c.t_max << " prec " << c.precedent;
  return sort;
}

// Reads back what operator<< wrote. Only the first keyword is checked; the later ones are read
// into mot and passed over. The curve values are not part of the record and must be supplied again
// before a relation with curves is built.
std::istream& operator>>(std::istream& ent, I_O_Condilineaire& c)
{
  std::string mot;
  ent >> mot;
  if (mot != "I_O_Condilineaire___ref_princ=") ArretRelecture();
  int drapeau = -1;
  ent >> drapeau;
  if (!ent || (drapeau != 0 && drapeau != 1)) ArretRelecture();
  if (drapeau == 1)
  {
    ent >> mot;
    c.nom_maillage.Reset(new std::string(mot));
  }
  else
    c.nom_maillage.Reset();  // a stale name must not survive
  Mot(ent, c.nom_ref);
  // The start value -1 and the bounds refuse a missing or damaged count before the tables are
  // sized with it.
  int nb = -1;
  ent >> mot >> nb;
  if (!ent || nb < 0 || nb > kMaxListe) ArretRelecture();
  c.refs_associe.Change_taille(nb);
  // Without a main mesh name the table is emptied, so names from an earlier content do not remain.
  c.nom_mail_associe.Change_taille(c.nom_maillage ? nb : 0);
  for (int i = 1; i <= nb; ++i)
  {
    if (c.nom_maillage) ent >> c.nom_mail_associe(i);
    ent >> c.refs_associe(i);
  }
  // The first extraction takes the keyword and the second overwrites it with the ddl name, which
  // is then checked before it is converted.
  ent >> mot >> mot;
  if (!ExisteEnum_ddl(mot)) ArretRelecture();
  // The saved word is already the first of its family, so no reduction to the family is needed as
  // in Lecture.
  c.enu = Id_nom_ddl(mot);
  ent >> mot >> c.def_auto_par_rotation >> mot >> c.stricte_egalite;
  if (!c.stricte_egalite)
  {
    const int dim = DimEffective();
    if (c.def_auto_par_rotation)
    {
      // The last word taken is the keyword of the centre. The number just before it already
      // decides what to read next.
      ent >> mot >> c.type_centre >> mot;
      if (c.type_centre == 1)
      {
        Coordonnee centre(dim);
        ent >> centre;
        if (dim == 2)
        {
          c.droite_projection.Change_dim(dim);
          c.droite_projection.Change_ptref(centre);
        }
        else
        {
          c.plan_projection.Change_dim(dim);
          c.plan_projection.Change_ptref(centre);
        }
      }
      else if (c.type_centre == 2 || c.type_centre == 3)
      {
        ent >> c.ref_noeud_centre;
        // "_" stands for an empty mesh name in the file and is turned back into one.
        if (c.ref_noeud_centre.nom1 == "_") c.ref_noeud_centre.nom1.clear();
      }
      else
        ArretRelecture();
      Coordonnee direction(dim);
      // This is the current direction, possibly already changed by curves. The coefficients as
      // first read come after it, and ActualiseDirectionPlanDroite starts from those.
      ent >> mot >> direction;
      if (dim == 2)
      {
        c.droite_projection.Change_dim(dim);
        // The ordinary setter comes first, since it checks the norm; VecteurExact then puts the
        // components in place as they were written. The plane follows the same two steps.
        c.droite_projection.Change_vect(direction);
        VecteurExact(c.droite_projection, "_droite_", c.droite_projection.PointDroite(), direction);
      }
      else
      {
        c.plan_projection.Change_dim(dim);
        c.plan_projection.Change_normal(direction);
        VecteurExact(c.plan_projection, "_plan_", c.plan_projection.PointPlan(), direction);
      }
      ent >> mot >> c.Valchange();
    }
    else
    {
      ent >> mot >> c.BetaChange() >> mot >> c.Valchange();
    }
    ent >> mot >> c.condition_relative >> mot >> c.echelle;
    ent >> mot >> c.tab_fctch;
  }
  else
  {
    // The same values as Lecture leaves for a strict equality, so a saved and restored condition
    // compares equal on these fields.
    c.condition_relative = 0;
    c.echelle = 1.;
    c.tab_fctch.Change_taille(0);
  }
  ent >> mot >> c.t_min >> mot >> c.t_max >> mot >> c.precedent;
  // A failed extraction makes the following ones fail too, so one test at the end covers the reads
  // since the last check.
  if (!ent) ArretRelecture();
  // The family size is not in the record; it is derived again from the ddl.
  c.nbddlfamille = TableauTypeDdlmobileAvecAxi(c.enu).Taille();
  return ent;
}

// ------------------------------------------------------------------ building of the relations

namespace {
// Relies on the position enumerators following one another: Position(1) is X1 and Position(3) is
// two places further. Displacement conditions use it too, as their relations are written on
// positions.
Enum_ddl Position(int m) { return static_cast<Enum_ddl>(X1 + m - 1); }
}  // namespace

// The reference, the main node and the place of the condition's record, for a refusal.
std::string I_O_Condilineaire::Cible(const Noeud& N, const std::string& lieu) const
{
  return " reference " + nom_ref + ", noeud principal " + std::to_string(N.Num_noeud()) + " (maillage " +
         std::to_string(N.Num_Mail()) + ")" + lieu + " \n";
}

// Builds the relation of one group, where noeuds(1) is the main node and the others follow the
// order of refs_associe. A strict equality is returned untouched, because ConstructionEgalite
// treats it component by component.
Condilineaire& I_O_Condilineaire::ConstructionCondition(Tableau<Noeud*>& noeuds, Condilineaire& condition,
                                                         const std::string& lieu)
{
  if (stricte_egalite) return condition;
  const int nb_noeud = 1 + refs_associe.Taille();
  KV_VERIF(noeuds.Taille() == nb_noeud,
           "\n erreur dans une condition limite lineaire , le nombre de noeuds du groupe " << noeuds.Taille()
               << " est different de 1 + le nombre de ref secondaire = " << nb_noeud
               << "\nCondilineaire& I_O_Condilineaire::ConstructionCondition(.." << std::endl);
  return Construction(noeuds, Val(), Beta(), condition, lieu);
}

// Gives the ddl on which a component is really imposed, by the same rule as Construction: a
// position for the position and displacement families, otherwise the family's own entry.
Enum_ddl I_O_Condilineaire::Ddl_egalite(int composante) const
{
  return (Meme_famille(enu, X1) || Meme_famille(enu, UX)) ? Position(composante)
                                                         : TableauTypeDdlmobileAvecAxi(enu)(composante);
}

// Expresses the equality of one component on two nodes as a relation with right-hand side 0. For a
// family of 3 and component 2, the 6 coefficients are zero except c(2) = 1 and c(5) = -1. The
// family size must already be set.
Condilineaire& I_O_Condilineaire::ConstructionEgalite(const Tableau<Noeud*>& paire, int composante,
                                                      Condilineaire& condition)
{
  const int q = nbddlfamille;
  KV_VERIF(stricte_egalite && paire.Taille() == 2 && composante >= 1 && composante <= q,
           "\n erreur dans une condition limite lineaire stricte_egalite_ , composante " << composante
               << " sur " << q << " , " << paire.Taille() << " noeuds"
               << "\nCondilineaire& I_O_Condilineaire::ConstructionEgalite(.." << std::endl);
  // the component is eliminated on the first node, unless it is held there (or taken by
  // another relation) and free on the second
  const Enum_ddl x = Ddl_egalite(composante);
  // Existence is tested before the fixed state, so a node that lacks the ddl counts as free of it.
  auto tenu = [x](const Noeud& n) { return n.Existe_ici(x) && n.Ddl_fixe(x); };
  // The exchange is made on a copy, which leaves the order of the caller's pair alone. If both
  // nodes are held, nothing is exchanged and Construction stops for lack of a free entry.
  Tableau<Noeud*> noeuds(paire);
  if (tenu(*noeuds(1)) && !tenu(*noeuds(2))) std::swap(noeuds(1), noeuds(2));
  Vecteur c(2 * q);
  c(composante) = 1.;
  c(q + composante) = -1.;
  return Construction(noeuds, c, 0., condition, std::string());
}

// Builds the relation: the sum of coefficient times unknown equals beta, with scale and curves
// applied. The free entry of the main node with the largest coefficient is eliminated, placed
// first and marked fixed on that node. A second relation on the same node therefore has to find
// another free entry. The value stored with the relation is that entry solved from the current
// values of the others.
Condilineaire& I_O_Condilineaire::Construction(Tableau<Noeud*>& noeuds, const Vecteur& c, double beta,
                                               Condilineaire& condition, const std::string& lieu)
{
  const double e = echelle;
  // Curves are left out for a projection, because ActualiseDirectionPlanDroite has already applied
  // them to the direction.
  const bool courbes = tab_fctch.Taille() != 0 && !def_auto_par_rotation;
  const int d = DimEffective();
  const int nb_noeud = noeuds.Taille();
  if (courbes)
    KV_VERIF(val_fctch.Taille() == tab_fctch.Taille(),
             "\n erreur dans une condition limite lineaire , les valeurs des fonctions de charge ne sont pas "
                 << "disponibles (" << val_fctch.Taille() << " valeurs pour " << tab_fctch.Taille()
                 << " fonctions)\nCondilineaire& I_O_Condilineaire::ConstructionCondition(.." << std::endl);
  const Vecteur& F = val_fctch;
  Noeud& N = *noeuds(1);
  condition.ChangeTabNoeud(noeuds);
  condition.Change_taille(c.Taille());
  // F(1) belongs to the right-hand side, and coefficient i goes with F(i + 1).
  condition.BetaChange() = courbes ? e * beta * F(1) : e * beta;
  Vecteur& cv = condition.Valchange();
  Tableau<Enum_ddl> kinds(c.Taille());
  const bool relatif = condition_relative != 0;
  // The preset divides by the coefficient stored for the eliminated entry, so that the
  // relation actually built (scale and curves included) holds for the preset value.
  double r = 0.;
  double s = 0.;

  if (Meme_famille(enu, X1) || Meme_famille(enu, UX))
  {
    const bool deplacement = Meme_famille(enu, UX);
    // what each entry contributes, read on node n
    auto D = [&](const Noeud& n, Enum_ddl x) {
      // The relation bears on the change since time t if it is relative, on the change since the
      // initial position for displacements, and otherwise on the position itself.
      if (relatif) return n.Valeur_tdt(x) - n.Valeur_t(x);
      if (deplacement) return n.Valeur_tdt(x) - n.Valeur_0(x);
      return n.Valeur_tdt(x);
    };
    // the coefficients of the relation: as read, or the normal of the line or plane
    Vecteur V(c);
    if (def_auto_par_rotation)
    {
      if (d == 2)
      {
        const Coordonnee& U = droite_projection.VecDroite();
        // The relation needs the normal of the line, which is its direction turned by a right
        // angle. Direction (1, 0) gives (0, 1), so only the second coordinate is constrained.
        V(1) = -U(2);
        V(2) = U(1);
      }
      else
        for (int i = 1; i <= d; ++i) V(i) = plan_projection.Vecplan()(i);
    }
    // Starting from petit and not from 0 keeps a negligible coefficient from being chosen, as the
    // preset is divided by it.
    double best = ConstMath::petit;
    int j = 0;
    for (int i = 1; i <= d; ++i)
      if (!N.Ddl_fixe(Position(i)))
      {
        // The comparison includes the curve value, since a large coefficient may be cancelled by
        // its curve at this time. The scale is left out because it is common to all and does not
        // change the order.
        const double w = courbes ? std::fabs(V(i) * F(i + 1)) : std::fabs(V(i));
        if (w > best)
        {
          best = w;
          j = i;
        }
      }
    if (j == 0)
    {
      std::cout << "\n erreur dans une condition limite lineaire , on ne peut pas imposer de condition lineaire"
                << " car soit les  ddl de deplacement du noeud principal de la condition sont deja tous bloque, "
                << " soit le vecteur condition (les coeffs) est nul \n" << Cible(N, lieu);
      N.Affiche();
      std::cout << "\n les coeff : ";
      V.Affiche();
      std::cout << "Condilineaire& I_O_Condilineaire::ConstructionCondition(.." << std::endl;
      // supports that a time window started hold them now
      Marque_arret_dans_l_increment();
      Sortie(1);
    }
    // Marks the entry as taken, so that the next search on this node passes over it.
    N.Change_fixe(Position(j), true);
    condition.ChangeIddl() = j;
    for (int k = 1; k <= d; ++k)
    {
      // Turns the main node's entries so that the eliminated one comes first. With d = 3 and j =
      // 2, k = 1, 2, 3 gives m = 2, 3, 1. The other nodes keep their natural order.
      const int m = (j - 1 + k - 1) % d + 1;
      const double a = def_auto_par_rotation ? V(m) : (courbes ? c(m) * F(m + 1) : c(m));
      kinds(k) = Position(m);
      cv(k) = e * a;
      if (k == 1)
      {
        // The first pass must be the eliminated entry, as the later terms use r. For 2 x1 + x2 =
        // 10 with x2 = 4, s starts at 10 / 2 = 5 and loses 1 * 0.5 * 4 = 2, giving x1 = 3; indeed
        // 2 * 3 + 4 = 10.
        r = 1. / cv(1);
        s = condition.Beta() * r;
      }
      else
        s -= e * a * r * D(N, Position(m));
    }
    // k runs on through the associated nodes: with d = 3, the first entry of the second node is k
    // = 4 and its curve is number 5.
    int k = d;
    for (int l = 2; l <= nb_noeud; ++l)
    {
      if (def_auto_par_rotation)
      {
        std::cout << "\nErreur : on ne doit pas avoir de ref secondaire avec la def auto " << "\n"
                  << "Condilineaire& I_O_Condilineaire::ConstructionCondition(.. 3\n";
        Sortie(1);
      }
      for (int m = 1; m <= d; ++m)
      {
        ++k;
        const double a = courbes ? V(k) * F(k + 1) : V(k);
        kinds(k) = Position(m);
        cv(k) = e * a;
        s -= e * a * r * D(*noeuds(l), Position(m));
      }
    }
    condition.Change_tab_enum(kinds);
    // s is so far a change or a displacement, while the stored unknown is a position. The starting
    // position that D subtracted is added back.
    if (relatif)
      s += N.Valeur_t(Position(j));
    else if (deplacement)
      s += N.Valeur_0(Position(j));
    // A projection gets no computed preset; the large constant is stored in its place.
    condition.ChangeUk_impose(def_auto_par_rotation ? ConstMath::tresgrand : s);
    return condition;
  }

  // other families
  const Tableau<Enum_ddl> K = TableauTypeDdlmobileAvecAxi(enu);
  const int q = K.Taille();
  // In these families the unknown is used directly, or as its change since t when relative; there
  // is no initial value to subtract.
  auto D = [&](const Noeud& n, Enum_ddl x) { return relatif ? n.Valeur_tdt(x) - n.Valeur_t(x) : n.Valeur_tdt(x); };
  double best = ConstMath::petit;
  int j = 0;
  for (int n = 1; n <= q; ++n)
    if (!N.Ddl_noeud_tdt(K(n)).Fixe() && std::fabs(c(n)) > best)
    {
      best = std::fabs(c(n));
      j = n;
    }
  if (j == 0)
  {
    std::cout << "\n erreur dans une condition limite lineaire , " << " soit les ddl de la famille " << Nom_ddl(enu)
              << " du noeud principal  sont deja tous bloque, "
              << " soit le vecteur condition (les coeffs) est entierement nul \n" << Cible(N, lieu);
    N.Affiche();
    std::cout << "\n les coeff : ";
    condition.Val().Affiche();
    std::cout << "Condilineaire& I_O_Condilineaire::ConstructionCondition(.." << std::endl;
    Marque_arret_dans_l_increment();
    Sortie(1);
  }
  N.Change_fixe(K(j), true);
  condition.ChangeIddl() = j;
  for (int k = 1; k <= q; ++k)
  {
    // The same turning of the entries as for positions, over the q entries of this family.
    const int m = (j - 1 + k - 1) % q + 1;
    const double a = courbes ? c(m) * F(m + 1) : c(m);
    kinds(k) = K(m);
    cv(k) = e * a;
    if (k == 1)
    {
      r = 1. / cv(1);
      s = condition.Beta() * r;
    }
    else
      s -= e * a * r * D(N, K(m));
  }
  int k = q;
  for (int l = 2; l <= nb_noeud; ++l)
    for (int m = 1; m <= q; ++m)
    {
      // The coefficients of node l start after the (l - 1) * q entries of the nodes before it.
      ++k;
      const double a = courbes ? c(k) * F(k + 1) : c(k);
      kinds(k) = K(m);
      cv(k) = e * a;
      s -= e * a * r * D(*noeuds(l), K(m));
    }
  condition.Change_tab_enum(kinds);
  // For a relative condition the value at t is added back, as the preset is the full value and not
  // its change.
  if (relatif) s += N.Valeur_t(K(j));
  condition.ChangeUk_impose(s);
  return condition;
}

// Stores the centre node, then moves the reference point of the line or plane to it: the initial
// position for kind 2, the position at t+dt for kind 3. With a null node or a fixed centre only
// the pointer changes, and the point stays where it was.
void I_O_Condilineaire::ChangeCentreNoeudRotation(Noeud* noe)
{
  noe_centre = noe;
  if (noe == nullptr || (type_centre != 2 && type_centre != 3)) return;
  const int d = DimEffective();
  if (d != 2 && d != 3) return;
  KV_VERIF(type_centre == 2 || noe->ExisteCoord2(),
           "\n erreur dans une condition limite lineaire , le noeud centre " << noe->Num_noeud()
               << " n'a pas de position a t+dt \nI_O_Condilineaire::ChangeCentreNoeudRotation(.." << std::endl);
  // A local copy is taken because its dimension may be cut to the effective one on the next line;
  // the node keeps its own coordinates.
  Coordonnee point = (type_centre == 2) ? noe->Coord0() : *noe->Coord2();
  point.Change_dim(d);
  if (d == 2)
    droite_projection.Change_ptref(point);
  else
    plan_projection.Change_ptref(point);
}

// Recomputes the direction or normal from the coefficients as read, each multiplied by its curve
// value. It starts from Val() and not from the current direction, so repeated calls do not pile up
// the curve factors.
void I_O_Condilineaire::ActualiseDirectionPlanDroite()
{
  const int d = DimEffective();
  if (d != 2 && d != 3) return;
  Coordonnee v(d);
  for (int i = 1; i <= d; ++i) v(i) = Val()(i);
  if (tab_fctch.Taille() != 0)
    for (int i = 1; i <= d; ++i) v(i) *= val_fctch(i + 1);
  if (d == 2)
    droite_projection.Change_vect(v);
  else
    plan_projection.Change_normal(v);
}

// True when component i of the relation's normal is negligible, which means that the relation does
// not act on that coordinate. For a line of direction (1, 0) the normal is (0, 1), so the answer
// is true for i = 1 and false for i = 2.
bool I_O_Condilineaire::Coherence_condi_PlanDroite(int i) const
{
  const int d = DimEffective();
  if (d == 2)
  {
    // the relation's normal (-U2, U1), not the direction
    const Coordonnee& U = droite_projection.VecDroite();
    const double n = (i == 1) ? -U(2) : U(1);
    return std::fabs(n) < ConstMath::pasmalpetit;
  }
  if (d == 3) return std::fabs(plan_projection.Vecplan()(i)) < ConstMath::pasmalpetit;
  return false;
}

// Replaces M by its projection and stores the right-hand side that makes the relation pass through
// it. For the line through (0, 2) with direction (1, 0), M = (3, 5) becomes (3, 2) and the value
// is -0 * 3 + 1 * 2 = 2. In other dimensions M and the value are unchanged.
Coordonnee& I_O_Condilineaire::ProjectionSurPlanDroite_et_calValCondiLin(Coordonnee& M)
{
  const int d = DimEffective();
  if (d == 2)
  {
    M = droite_projection.Projete(M);
    const Coordonnee& U = droite_projection.VecDroite();
    // Uses the same normal (-U2, U1) as Construction; a different sign in one of them would place
    // the relation on another line.
    BetaChange() = -U(2) * M(1) + U(1) * M(2);
  }
  else if (d == 3)
  {
    M = plan_projection.Projete(M);
    const Coordonnee& N = plan_projection.Vecplan();
    double b = 0.;
    // The product is taken with the projected point, not the original one, so the value describes
    // the plane itself.
    for (int i = 1; i <= 3; ++i) b += N(i) * M(i);
    BetaChange() = b;
  }
  return M;
}
