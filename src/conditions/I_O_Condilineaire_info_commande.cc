// Command template of one linear condition: console menus whose answers are written as one
// condition of the condition_limite_lineaire_ section, in the form Lecture reads.

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "conditions/I_O_Condilineaire.h"
#include "blocks/SaisieGabarit.h"
#include "containers/Tableau.h"
#include "enums/Enum_ddl.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/Util_chaines.h"
#include "geometry/Coordonnee.h"

using namespace SaisieGabarit;

namespace {

// An axisymmetric calculation loses one component: dimension 3 gives 2, while a plain 3D one keeps
// 3. Projection sizes its point and normal with this, and the opening menu refuses a projection
// when it gives 1.
int Dim_effective() { return ParaGlob::Dimension() - (ParaGlob::AxiSymetrie() ? 1 : 0); }

// One menu answer: -1 to leave (0, f, an empty answer or the end of input), else a number
// of 1..nb_max; a number outside is refused and the menu asked again (the caller loops).
int Reponse_menu(int nb_max, bool& refuse)
{
  std::cout << "\n rep : ";
  const std::string rep = lect_return_defaut(false, "f");
  const std::string minus = Minuscules(rep);
  refuse = false;
  if (minus == "f" || minus == "0") return -1;
  // "?" stands for entry 2, the short help of the opening menu; the other menus go through the
  // same line, so "?" picks their entry 2 as well.
  const int num = (rep == "?") ? 2 : ChangeEntier(rep);
  if (num < 0 || num > nb_max)
  {
    std::cout << "\n Erreur on attendait un entier entre 0 et " << nb_max << " !!, "
              << "\n redonnez une bonne valeur"
              << "\n ou taper f ou 0 pour arreter le programme";
    refuse = true;
  }
  // A number above nb_max is returned too, with refuse raised, so callers test refuse before using
  // the value in their switch.
  return num;
}

void Erreur_menu()
{
  std::cout << "\n Erreur on attendait un des mots cles proposes !!, "
            << "\n redonnez une bonne valeur"
            << "\n ou taper f ou 0 pour sortir ";
}

// A reference of nodes, and its mesh when several meshes; false when refused or missing.
bool Ref_noeuds(bool plusieurs_maillages, std::string& ref, std::string& mail)
{
  std::cout << "\n nom de la reference de noeuds ? ";
  std::string nom;
  if (!Lit_nom(nom)) return false;
  std::cout << " nom lu = " << nom;
  if (nom[0] != 'N')
  {
    std::cout << "\n *** erreur, la premiere lettre de la ref de noeuds " << nom << " doit etre N et non " << nom[0]
              << " !! *** "
              << " \n ** cette ref n'est pas valide !! ** \n ";
    return false;
  }
  // ref and mail are set together at the end, so a refused name or a missing mesh leaves the
  // caller's earlier pair as it was.
  std::string m;
  if (plusieurs_maillages)
  {
    std::cout << "\n nom du maillage associe ? ";
    if (!Lit_nom(m)) return false;
  }
  ref = nom;
  mail = m;
  return true;
}

// Associated references, asked until f, 0 or o (or the end of input).
void Refs_associees(bool plusieurs_maillages, std::vector<std::string>& refs, std::vector<std::string>& mails)
{
  while (true)
  {
    std::cout << "\n reference associee (ou f, 0 ou o pour finir) ";
    std::string ref, mail;
    std::cout << "\n nom de la reference de noeuds ? ";
    std::string nom;
    if (!Lit_nom(nom)) return;
    const std::string minus = Minuscules(nom);
    if (minus == "f" || minus == "0" || minus == "o") return;
    if (nom[0] != 'N')
    {
      std::cout << "\n *** erreur, la premiere lettre de la ref de noeuds " << nom << " doit etre N et non "
                << nom[0] << " !! *** "
                << " \n ** cette ref n'est pas valide !! ** \n ";
      continue;
    }
    if (plusieurs_maillages)
    {
      std::cout << "\n nom du maillage associe ? ";
      if (!Lit_nom(mail)) return;
    }
    // Both lists grow together, with an empty mesh name when there is only one mesh:
    // Ecrit_refs_associees reads mails[i] for every refs[i].
    refs.push_back(nom);
    mails.push_back(mail);
  }
}

// Kind of degree of freedom: the first kind of the family of any kind but NU_DDL.
bool Type_ddl(Enum_ddl& enu)
{
  std::cout << "\n type de ddl (ex: X1, UX, TEMP ...) ? ";
  std::string nom;
  if (!Lit_nom(nom)) return false;
  if (!ExisteEnum_ddl(nom) || Id_nom_ddl(nom) == NU_DDL)
  {
    std::cout << "*** type de ddl non valide !! ";
    return false;
  }
  // Coefficients are given for the whole family, so any member typed is reduced to the first one.
  // enu is untouched on refusal, which keeps the caller's previous kind.
  enu = PremierDdlFamille(Id_nom_ddl(nom));
  return true;
}

// Names of load curves, as many as asked; false (nothing kept) when the input ends first.
bool Courbes(int nb, std::vector<std::string>& noms)
{
  // Names gather in a local list, so noms ends up with either its old content or exactly nb names,
  // even when the input stops halfway.
  std::vector<std::string> lus;
  for (int i = 1; i <= nb; ++i)
  {
    std::cout << "\n nom de la courbe de charge " << i << " ? ";
    std::string nom;
    if (!Lit_nom(nom)) return false;
    lus.push_back(nom);
  }
  noms = lus;
  return true;
}

// The window check shared by the tests; true when coherent.
bool Test_temps(double t_mini, double t_maxi)
{
  // Equal bounds pass. A false result only warns: each of the three dialogues still writes its
  // condition with the window as typed.
  if (t_mini > t_maxi)
  {
    std::cout << "\n ** CLL complete mais inchoerente car le temps mini (" << t_mini << ") est "
              << "superieur au temps maxi (" << t_maxi << ") ";
    return false;
  }
  return true;
}

void Ecrit_mail(std::ostream& s, bool plusieurs_maillages, const std::string& mail, const char* apres)
{
  if (plusieurs_maillages) s << "nom_mail= " << mail << apres;
}

// Bounds still at their starting values mean no limit and are left out. The comparison is exact,
// which works because the dialogues start from these very constants and change them only through
// Lit_reel.
void Ecrit_temps(std::ostream& s, double t_mini, double t_maxi)
{
  if (t_mini != -ConstMath::trespetit) s << " TEMPS_MINI= " << Texte_reel(t_mini) << " ";
  if (t_maxi != ConstMath::tresgrand) s << " TEMPS_MAXI= " << Texte_reel(t_maxi) << " ";
}

// An empty list writes nothing, so the keyword appears only with curves. It closes the line of the
// coefficients, and the names start on a new one in the order they were asked.
void Ecrit_courbes(std::ostream& s, const std::vector<std::string>& courbes)
{
  if (courbes.empty()) return;
  s << "  AvecFonctionsDeCharges_ \n deb_fonction_de_charge=  ";
  for (const std::string& c : courbes) s << c << " ";
  s << " fin_list_fonctions_de_charges_ ";
}

// mails must be at least as long as refs, even with one mesh, since mails[i] is evaluated before
// Ecrit_mail decides to write nothing. With several meshes, each reference is preceded by its own:
// "nom_mail= m1  N_a nom_mail= m2  N_b".
void Ecrit_refs_associees(std::ostream& s, bool plusieurs_maillages, const std::vector<std::string>& refs,
                          const std::vector<std::string>& mails)
{
  s << " refs_associe= ";
  for (std::size_t i = 0; i < refs.size(); ++i)
  {
    Ecrit_mail(s, plusieurs_maillages, mails[i], "  ");
    s << refs[i] << " ";
  }
  s << " fin_list_refs_associe_ ";
}

void Informations_ecran()
{
  std::cout << "\n trois sortes de conditions lineaires (CLL) sur les noeuds d'une reference: "
            << "\n - projection: les noeuds restent sur un plan (3D) ou une droite (2D) definis par un point "
            << "\n   (fixe ou un noeud) et une normale (direction de la droite) "
            << "\n - generale: somme des coefficients * ddl des noeuds de la reference principale et des "
            << "\n   references associees = valeur, les coefficients et la valeur pouvant suivre des courbes "
            << "\n - stricte egalite: les ddl des noeuds des references associees sont egaux a ceux de la "
            << "\n   reference principale ";
}

// Goes to the same stream as the conditions, every line opening with #. In its example the X1
// family has 3 unknowns and there is one associated reference, hence 3 * (1 + 1) = 6 coefficients,
// those of the main reference first; with curves, 7 names would follow. The relation reads 1 * X1
// of N_haut - 1 * X1 of N_bas = 0.
void Informations_fichier(std::ostream& sort)
{
  sort << "\n#  --- conditions lineaires: syntaxe ---"
       << "\n#  ligne 1: [nom_mail= <maillage>] <ref de noeuds> enu= <type de ddl>"
       << "\n#  ligne 2 (facultative): [refs_associe= <refs> fin_list_refs_associe_] [TEMPS_MINI= <t>]"
       << "\n#            [TEMPS_MAXI= <t>] [CONDITION_RELATIVE= 1]"
       << "\n#  ligne 3: val_condi_lineaire= <valeur> coefficients= <coefs> fin_list_coefficients_"
       << "\n#            [AvecFonctionsDeCharges_]"
       << "\n#  ligne 4 (avec courbes): deb_fonction_de_charge= <courbes> fin_list_fonctions_de_charges_"
       << "\n#  nombre de coefficients = nombre de ddl de la famille * (1 + nombre de refs associees)"
       << "\n#  nombre de courbes = nombre de coefficients + 1 (la premiere pour la valeur)"
       << "\n#  projection: ligne 3: def_auto_coef_planOuDroite_ centre_fixe_ <point> (ou"
       << "\n#    centre_noeud_a_t0_ <numero> ou centre_noeud_a_t_ <numero>) coefficients= <normale>"
       << "\n#    fin_list_coefficients_ , enu= X1 , une courbe par composante de la normale"
       << "\n#  stricte egalite: ligne 3: stricte_egalite_ , avec au moins une ref associee"
       << "\n#  exemple: "
       << "\n#    N_haut enu= X1"
       << "\n#     refs_associe= N_bas fin_list_refs_associe_"
       << "\n#      val_condi_lineaire=  0 coefficients= 1 0 0 -1 0 0 fin_list_coefficients_ ";
}

// The general condition.
void Generale(std::ostream& sort, bool plusieurs_maillages)
{
  std::string ref, mail;
  std::vector<std::string> refs, mails, courbes;
  Enum_ddl enu = X1;
  double valeur = 0.;
  std::vector<double> coefs;
  // Kept beside the size of coefs because a list cut short may later match by chance: with 6
  // announced, 3 typed and the associated reference then removed, nb_coef() gives 3, and only this
  // 6 still shows that the list is incomplete.
  int nb_coef_annonce = -1;  // number announced when the coefficients were asked
  bool relative = false;
  double t_mini = -ConstMath::trespetit, t_maxi = ConstMath::tresgrand;
  // Recomputed at each call from the present enu and refs: a family of 3 unknowns with 2
  // associated references needs 3 * (2 + 1) = 9 coefficients. Changing either after the
  // coefficients were given can thus make the condition incomplete.
  auto nb_coef = [&]() { return TableauTypeDdlmobileAvecAxi(enu).Taille() * (static_cast<int>(refs.size()) + 1); };
  // Used by entry 10 and once more before writing; false means that nothing may be written, and
  // only the first failing check is reported.
  auto test = [&](bool afficher_ok) {
    if (ref.empty())
    {
      std::cout << "\n ** CLL incomplete, il manque le nom de la reference principale ";
      return false;
    }
    if (static_cast<int>(coefs.size()) != nb_coef() || nb_coef_annonce != nb_coef())
    {
      std::cout << "\n ** CLL incomplete, le nombre de coef n'est pas coherent avec le nb de "
                << "ref et la dimension ";
      return false;
    }
    // Curves are optional, but when present there must be one for the value and one per
    // coefficient: 6 coefficients need 7 names.
    if (!courbes.empty() && static_cast<int>(courbes.size()) != nb_coef() + 1)
    {
      std::cout << "\n ** CLL incomplete, le nombre de courbe de charge n'est pas coherent avec le nb de "
                << "ref et la dimension ";
      return false;
    }
    if (!Test_temps(t_mini, t_maxi)) return true;  // written all the same
    if (afficher_ok) std::cout << "\n a priori la condition est coherente et recevable ";
    return true;
  };
  while (true)
  {
    // The try sits inside the loop, so an exception that Traite_exception does not turn into an
    // exit brings the menu back with the entries already made.
    try
    {
      std::cout << "\n (0 ou f)  (fin)        "
                << "\n (1)  reference principale "
                << "\n (2)  references associees "
                << "\n (3)  type de ddl "
                << "\n (4)  valeur de la condition "
                << "\n (5)  coefficients "
                << "\n (6)  condition relative "
                << "\n (7)  temps mini "
                << "\n (8)  temps maxi "
                << "\n (9)  courbes de charge "
                << "\n (10) test ";
      bool refuse = false;
      const int num = Reponse_menu(10, refuse);
      if (num < 0) break;
      if (refuse) continue;
      switch (num)
      {
        case 1: Ref_noeuds(plusieurs_maillages, ref, mail); break;
        case 2:
          // Entry 2 starts the list afresh; ending it at once is the way to remove all associated
          // references.
          refs.clear();
          mails.clear();
          Refs_associees(plusieurs_maillages, refs, mails);
          break;
        case 3: Type_ddl(enu); break;
        case 4:
          std::cout << "\n valeur de la condition (un reel) ? ";
          Lit_reel(valeur);
          break;
        case 5:
        {
          // The count is fixed from the kind and references of this moment, so entries 2 and 3
          // come before this one.
          const int n = nb_coef();
          std::cout << "\n nombre de coefficients a donner: " << n;
          std::vector<double> lus;
          for (int i = 1; i <= n; ++i)
          {
            std::cout << "\n coefficient " << i << " ? ";
            double c = 0.;
            // Leaves the for loop only: the shortened list is stored with the full count n, and
            // test then refuses it.
            if (!Lit_reel(c)) break;
            lus.push_back(c);
          }
          coefs = lus;
          nb_coef_annonce = n;
          break;
        }
        case 6:
          std::cout << "\n condition relative (rep o ou n (defaut)) ? ";
          // Only o or O turns it on; any other answer, the default included, turns it off again.
          relative = Minuscules(lect_return_defaut(true, "n")) == "o";
          break;
        case 7:
          std::cout << "\n valeur du temps mini (un reel)  ? ";
          Lit_reel(t_mini);
          break;
        case 8:
          std::cout << "\n valeur du temps maxi (un reel)  ? ";
          Lit_reel(t_maxi);
          break;
        case 9:
          // one curve for the value, then one per coefficient, as the reader takes them
          std::cout << "\n nombre de courbes a donner: " << nb_coef() + 1
                    << " (la premiere pour la valeur, puis une par coefficient) ";
          Courbes(nb_coef() + 1, courbes);
          break;
        case 10: test(true); break;
        default: break;
      }
    }
    catch (...)
    {
      // Leaving this way ends the loop as f does: the entries made so far still go through test
      // and are written if they pass.
      if (Traite_exception()) break;
      Erreur_menu();
    }
  }
  if (!test(false))
  {
    std::cout << "\n ** CLL incomplete, pas d'ecriture ";
    return;
  }
  // Assembled apart and sent in one go, so an exception while formatting leaves no half condition
  // in sort.
  std::ostringstream s;
  s << "\n";
  Ecrit_mail(s, plusieurs_maillages, mail, " ");
  s << ref << " enu= " << Nom_ddl(enu) << " ";
  const bool temps = t_mini != -ConstMath::trespetit || t_maxi != ConstMath::tresgrand;
  if (!refs.empty() || temps || relative)
  {
    s << "\n";
    if (!refs.empty()) Ecrit_refs_associees(s, plusieurs_maillages, refs, mails);
    Ecrit_temps(s, t_mini, t_maxi);
    if (relative) s << " CONDITION_RELATIVE= 1 ";
  }
  s << "\n  val_condi_lineaire=  " << Texte_reel(valeur) << " coefficients= ";
  for (double c : coefs) s << Texte_reel(c) << " ";
  s << " fin_list_coefficients_ ";
  Ecrit_courbes(s, courbes);
  s << "\n";
  sort << s.str();
}

// The projection on a plane (3D) or a line (2D).
void Projection(std::ostream& sort, bool plusieurs_maillages)
{
  const int dim = Dim_effective();
  std::string ref, mail;
  int type_centre = 0;  // 1 fixed point, 2 node at t=0, 3 node at t+dt
  Coordonnee centre(dim), normale(dim);
  bool avec_normale = false;
  std::string mail_centre;
  int num_noeud = 0;
  std::vector<std::string> courbes;
  double t_mini = -ConstMath::trespetit, t_maxi = ConstMath::tresgrand;
  // The reference, the point and the normal are required, the window and the curves are not. There
  // is no curve count to check: Courbes gives exactly dim names or leaves the list alone, and dim
  // does not change.
  auto complet = [&]() { return !ref.empty() && type_centre != 0 && avec_normale; };
  // Called after the new point has been read and before type_centre changes, so an abandoned entry
  // neither warns nor replaces anything.
  auto remplace = [&]() {
    if (type_centre != 0) std::cout << "\n --> attention, ce point remplace le point deja defini ";
  };
  while (true)
  {
    try
    {
      std::cout << "\n (0 ou f)  (fin)        "
                << "\n (1)  reference des noeuds "
                << "\n (2)  point fixe du plan (de la droite) "
                << "\n (3)  point du plan = un noeud a t=0 "
                << "\n (4)  point du plan = un noeud a t+dt "
                << "\n (5)  normale au plan (direction de la droite) "
                << "\n (6)  temps mini "
                << "\n (7)  temps maxi "
                << "\n (8)  courbes de charge ";
      bool refuse = false;
      const int num = Reponse_menu(8, refuse);
      if (num < 0) break;
      if (refuse) continue;
      switch (num)
      {
        case 1: Ref_noeuds(plusieurs_maillages, ref, mail); break;
        case 2:
        {
          std::cout << "\n coordonnees du point (" << dim << " reels) ? ";
          Coordonnee p(dim);
          if (!Lit_point(p)) break;
          remplace();
          centre = p;
          type_centre = 1;
          break;
        }
        case 3:
        case 4:
        {
          std::string m;
          if (plusieurs_maillages)
          {
            std::cout << "\n nom du maillage du noeud ? ";
            if (!Lit_nom(m)) break;
          }
          std::cout << "\n numero du noeud ? ";
          double x = 0.;
          if (!Lit_reel(x)) break;
          // The number is read as a real and must come back unchanged from the conversion to int:
          // 12 passes, 2.5 becomes 2 and is refused, and 0 is refused by the first test.
          if (x < 1. || x != static_cast<int>(x))
          {
            std::cout << "\n *** un numero de noeud est un entier positif ! ";
            break;
          }
          remplace();
          mail_centre = m;
          num_noeud = static_cast<int>(x);
          type_centre = num == 3 ? 2 : 3;
          break;
        }
        case 5:
        {
          std::cout << "\n composantes de la normale (" << dim << " reels) ? ";
          Coordonnee n(dim);
          if (!Lit_point(n)) break;
          // Only an exactly zero vector is refused, as it gives no direction; the components are
          // kept as typed, without being scaled to length 1.
          if (n.Norme() == 0.)
          {
            std::cout << "\n *** une normale nulle n'est pas possible ! ";
            break;
          }
          normale = n;
          avec_normale = true;
          break;
        }
        case 6:
          std::cout << "\n valeur du temps mini (un reel)  ? ";
          Lit_reel(t_mini);
          break;
        case 7:
          std::cout << "\n valeur du temps maxi (un reel)  ? ";
          Lit_reel(t_maxi);
          break;
        case 8:
          std::cout << "\n une courbe par composante de la normale: " << dim;
          // One curve per component and none for the value, unlike the general condition: 3 names
          // in 3D, not 4.
          Courbes(dim, courbes);
          break;
        default: break;
      }
    }
    catch (...)
    {
      if (Traite_exception()) break;
      Erreur_menu();
    }
  }
  if (!complet())
  {
    std::cout << "\n ** CLL incomplete, pas d'ecriture ";
    return;
  }
  Test_temps(t_mini, t_maxi);
  std::ostringstream s;
  s << "\n";
  Ecrit_mail(s, plusieurs_maillages, mail, " ");
  // The dialogue has no entry for the kind of unknown, so a projection is always written on X1.
  s << ref << " enu= X1 ";
  if (t_mini != -ConstMath::trespetit || t_maxi != ConstMath::tresgrand)
  {
    s << "\n";
    Ecrit_temps(s, t_mini, t_maxi);
  }
  s << "\n  def_auto_coef_planOuDroite_ ";
  if (type_centre == 1)
  {
    s << " centre_fixe_  ";
    for (int i = 1; i <= dim; ++i) s << Texte_reel(centre(i)) << " ";
  }
  else
  {
    s << (type_centre == 2 ? " centre_noeud_a_t0_ " : " centre_noeud_a_t_ ");
    Ecrit_mail(s, plusieurs_maillages, mail_centre, " ");
    s << num_noeud << " ";
  }
  s << " coefficients= ";
  for (int i = 1; i <= dim; ++i) s << Texte_reel(normale(i)) << " ";
  s << " fin_list_coefficients_ ";
  Ecrit_courbes(s, courbes);
  s << "\n";
  sort << s.str();
}

// The strict equality.
void Stricte_egalite(std::ostream& sort, bool plusieurs_maillages)
{
  std::string ref, mail;
  std::vector<std::string> refs, mails;
  Enum_ddl enu = X1;
  double t_mini = -ConstMath::trespetit, t_maxi = ConstMath::tresgrand;
  // There is no coefficient or curve to count here: a main reference and at least one associated
  // reference are enough.
  auto test = [&](bool afficher_ok) {
    if (ref.empty())
    {
      std::cout << "\n ** CLL incomplete, il manque le nom de la reference principale ";
      return false;
    }
    if (refs.empty())
    {
      std::cout << "\n ** CLL incomplete, il n'y a pas de liste secondaire "
                << "ref et la dimension ";
      return false;
    }
    // Test_temps stands first so that its warning also comes at the check before writing, when
    // afficher_ok is false.
    if (Test_temps(t_mini, t_maxi) && afficher_ok)
      std::cout << "\n a priori la condition est coherente et recevable ";
    return true;
  };
  while (true)
  {
    try
    {
      std::cout << "\n (0 ou f)  (fin)        "
                << "\n (1)  reference principale "
                << "\n (2)  references associees "
                << "\n (3)  type de ddl "
                << "\n (4)  temps mini "
                << "\n (5)  temps maxi "
                << "\n (6)  test ";
      bool refuse = false;
      const int num = Reponse_menu(6, refuse);
      if (num < 0) break;
      if (refuse) continue;
      switch (num)
      {
        case 1: Ref_noeuds(plusieurs_maillages, ref, mail); break;
        case 2:
          refs.clear();
          mails.clear();
          Refs_associees(plusieurs_maillages, refs, mails);
          break;
        case 3: Type_ddl(enu); break;
        case 4:
          std::cout << "\n valeur du temps mini (un reel)  ? ";
          Lit_reel(t_mini);
          break;
        case 5:
          std::cout << "\n valeur du temps maxi (un reel)  ? ";
          Lit_reel(t_maxi);
          break;
        case 6: test(true); break;
        default: break;
      }
    }
    catch (...)
    {
      if (Traite_exception()) break;
      Erreur_menu();
    }
  }
  if (!test(false))
  {
    std::cout << "\n ** CLL incomplete, pas d'ecriture ";
    return;
  }
  std::ostringstream s;
  s << "\n";
  Ecrit_mail(s, plusieurs_maillages, mail, " ");
  s << ref << " enu= " << Nom_ddl(enu) << " ";
  // The second line is opened without a condition, unlike in Generale, because test has just
  // ensured at least one associated reference.
  s << "\n";
  Ecrit_refs_associees(s, plusieurs_maillages, refs, mails);
  Ecrit_temps(s, t_mini, t_maxi);
  s << "\n  stricte_egalite_  ";
  s << "\n";
  sort << s.str();
}

}  // namespace

// Works in two steps: the menu runs until a kind is chosen or the user leaves, then the dialogue
// of that kind writes at most one condition. Several conditions therefore take several calls.
void I_O_Condilineaire::Info_commande_conditionLineaire(std::ostream& sort, bool plusieurs_maillages)
{
  int genre = 0;  // 3 projection, 4 general, 5 strict equality
  while (genre == 0)
  {
    try
    {
      std::cout << "\n (0 ou f)  (fin)        "
                << "\n (1)  info detaillees dans le fichier .info"
                << "\n (2 ou ?)  informations succinctes a l ecran"
                << "\n (3) CLL: proj sur plan en 3D (droite en 2D) "
                << "\n (4) CLL: generale     "
                << "\n (5) CLL: stricte_egalite     ";
      bool refuse = false;
      const int num = Reponse_menu(5, refuse);
      if (num < 0) break;
      if (refuse) continue;
      switch (num)
      {
        case 1:
          // The long text goes to sort and the short one to the screen; genre stays 0, so the menu
          // comes back.
          Informations_fichier(sort);
          Informations_ecran();
          break;
        case 2: Informations_ecran(); break;
        case 3:
          // The refusal leaves genre at 0 and the menu is shown again. The axisymmetric reduction
          // counts here, so an axisymmetric calculation of dimension 2 is refused too.
          if (Dim_effective() == 1)
            std::cout << "\n *** en 1D les CLL de projection ne sont pas possibles ";
          else
            genre = 3;
          break;
        case 4: genre = 4; break;
        case 5: genre = 5; break;
        default: break;
      }
    }
    catch (...)
    {
      if (Traite_exception()) break;
      Erreur_menu();
    }
  }
  // Runs outside the try, since the three dialogues handle the exceptions of their own menus; one
  // raised while writing goes to the caller.
  switch (genre)
  {
    case 3: Projection(sort, plusieurs_maillages); break;
    case 4: Generale(sort, plusieurs_maillages); break;
    case 5: Stricte_egalite(sort, plusieurs_maillages); break;
    default: break;
  }
  sort << std::flush;
}
