/*
 * Reads, stores, applies and prints an ordered chain of solid motions. Operations live in two
 * parallel arrays, tab_type giving the kind (1 translation, 2 centre, 3 rotation, 4 centre at a
 * node, 5 scaling) and tab_vect its values. Lecture_mouvements_solides fills them from the input,
 * and Applique replays them in order on a point while keeping a current centre. A centre at a node
 * is recorded as a mesh and number pair in ident_centreNoeud; its coordinates must be put in
 * coor_centreNoeud before the motion is applied. Info_commande_MvtSolide builds a command block
 * interactively, and the stream operators save and restore the two arrays.
 */
#include "geometry/MvtSolide.h"

#include <cmath>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <vector>

#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "frame/Util_chaines.h"
#include "geometry/MathUtil.h"

// The node positions in coor_centreNoeud are not carried over, so a copy containing centres at
// nodes needs them supplied before it is applied.
MvtSolide::MvtSolide(const MvtSolide& a)
    : tab_vect(a.tab_vect),
      tab_type(a.tab_type),
      ident_centreNoeud(a.ident_centreNoeud),
      lieux_centreNoeud(a.lieux_centreNoeud)
{
}

MvtSolide& MvtSolide::operator=(const MvtSolide& a)
{
  if (this == &a) return *this;
  tab_vect = a.tab_vect;
  tab_type = a.tab_type;
  ident_centreNoeud = a.ident_centreNoeud;
  lieux_centreNoeud = a.lieux_centreNoeud;
  return *this;
}

bool MvtSolide::operator==(const MvtSolide& a) const
{
  // Neither the input locations nor the node positions take part, so the same motion read at two
  // different places compares equal.
  return (tab_vect == a.tab_vect) && (tab_type == a.tab_type) && (ident_centreNoeud == a.ident_centreNoeud);
}

// Without the opening keyword on the current line the method returns and the stored motion is left
// as it was. Otherwise each line gives at most one operation, chosen by its first word; a line
// starting with another word is passed over.
void MvtSolide::Lecture_mouvements_solides(UtilLecture* entreePrinc)
{
  if (entreePrinc->ligne_filtree.find("mouvement_solide_") == std::string::npos) return;
  if (ParaGlob::NiveauImpression() > 5) std::cout << " lecture des mouvements solides  " << std::endl;
  const int dim = ParaGlob::Dimension();
  // a new block replaces everything: old pairs would be taken by the new operations
  ident_centreNoeud.clear();
  lieux_centreNoeud.clear();
  coor_centreNoeud.clear();
  // The number of operations is known only at the closing keyword, so they are gathered here and
  // the arrays are sized once at the end.
  std::vector<Coordonnee> vecteurs;
  std::vector<int> types;
  entreePrinc->NouvelleDonnee();
  while (entreePrinc->ligne_filtree.find("fin_mouvement_solide_") == std::string::npos)
  {
    std::istream& flot = *entreePrinc->flot_donnee;
    std::string mot;
    flot >> mot;
    if (mot == "translation_=" || mot == "centre_=")
    {
      Coordonnee v(dim);
      for (int i = 1; i <= dim; ++i) flot >> v(i);
      vecteurs.push_back(v);
      types.push_back(mot == "translation_=" ? 1 : 2);
    }
    else if (mot == "rotation_=")
    {
      // Three angles are read whatever the dimension of the space; in 2D Applique uses only the
      // third.
      Coordonnee v(3);
      for (int i = 1; i <= 3; ++i) flot >> v(i);
      // The unit comes after the numbers, so it is searched in the whole line. Angles are stored
      // in radians: 90 becomes about 1.5708.
      if (entreePrinc->ligne_filtree.find("en_degre_") != std::string::npos) v *= ConstMath::Pi / 180.;
      vecteurs.push_back(v);
      types.push_back(3);
    }
    else if (mot == "centre_noeud_=")
    {
      // The first word decides between the two forms: "centre_noeud_= 3" gives the number
      // directly, while "centre_noeud_= nom_mail= trap 3" gives a mesh name and then the number.
      std::string suite;
      flot >> suite;
      String_et_entier paire;
      if (suite == "nom_mail=")
        flot >> paire.nom1 >> paire.n;
      else
        paire.n = ChangeEntier(suite);
      // Pairs are stored in the order of the type 4 operations, which is the only link between
      // them.
      ident_centreNoeud.push_back(paire);
      const bool fr = ParaGlob::Francais();
      // One location text is kept per pair, in the same order.
      lieux_centreNoeud.push_back((fr ? ", fichier " : ", file ") + entreePrinc->Nom_fichier_courant() +
                                  (fr ? " ligne " : " line ") + std::to_string(entreePrinc->Numero_ligne_courante()));
      // The coordinates are not known yet; this empty point keeps both arrays at the same length
      // and index.
      vecteurs.push_back(Coordonnee());
      types.push_back(4);
    }
    else if (mot == "homothetie_=")
    {
      Coordonnee v(3);
      for (int i = 1; i <= 3; ++i) flot >> v(i);
      vecteurs.push_back(v);
      types.push_back(5);
    }
    entreePrinc->NouvelleDonnee();
  }
  // Consumes the closing keyword so that later reading starts after it.
  std::string fin;
  *entreePrinc->flot_donnee >> fin;
  const int n = static_cast<int>(types.size());
  tab_vect.Change_taille(n);
  tab_type.Change_taille(n);
  for (int i = 1; i <= n; ++i)
  {
    tab_vect(i) = vecteurs[i - 1];
    tab_type(i) = types[i - 1];
  }
}

// M is modified in place and returned. When echelle is true, a scales the translations and the
// rotation angles, while the centres are used as given. The order of the operations matters: a
// rotation uses the centre left by the operations before it, and acts on the point they have
// already moved.
Coordonnee& MvtSolide::Applique(Coordonnee& M, double a, bool echelle) const
{
  // every centre-node operation needs its own supplied position
  int nb_centre_noeud = 0;
  for (int i = 1; i <= tab_type.Taille(); ++i)
    if (tab_type(i) == 4) ++nb_centre_noeud;
  const int nb_positions = static_cast<int>(coor_centreNoeud.size());
  const int nb_paires = static_cast<int>(ident_centreNoeud.size());
  // Positions must match the pairs in number and cover the type 4 operations; otherwise the cursor
  // below would run past the end of the list. A motion without such centres passes with the counts
  // at 0.
  if (nb_positions != nb_paires || nb_positions < nb_centre_noeud)
  {
    std::cout << "\n erreur : le nombre de centre noeud disponible " << nb_positions
              << " est inferieur au nombre defini par la condition" << " lineaire qui est "
              << ((nb_paires > nb_centre_noeud) ? nb_paires : nb_centre_noeud) << std::endl;
    Sortie(1);
  }
  const int dim = ParaGlob::Dimension();
  // Until an operation sets a centre, rotations and scalings are about the origin.
  Coordonnee C(dim);
  auto curseur = coor_centreNoeud.begin();
  for (int i = 1; i <= tab_type.Taille(); ++i)
  {
    const Coordonnee& v = tab_vect(i);
    switch (tab_type(i))
    {
      case 1:
        if (echelle)
          M += a * v;
        else
          M += v;
        break;
      case 2: C += v; break;
      case 3:
        if (dim == 2)
        {
          const double teta = echelle ? a * v(3) : v(3);
          const double c = std::cos(teta), s = std::sin(teta);
          // The offsets are saved first because M(2) needs the old M(1). With the centre at the
          // origin and an angle of pi/2, (1, 0) goes to (0, -1).
          const double L1 = M(1) - C(1), L2 = M(2) - C(2);
          M(1) = C(1) + L1 * c + L2 * s;
          M(2) = C(2) - L1 * s + L2 * c;
        }
        else if (dim == 3)
        {
          // Each row names the two coordinates that turn and the one along the axis. An angle of
          // pi/2 takes an offset of 1 along p to -1 along q.
          static const int plan[3][3] = {{2, 3, 1}, {1, 3, 2}, {1, 2, 3}};  // p, q, axis
          // The turns about axes 1, 2 and 3 follow one another, each acting on the result of the
          // previous one. Rotations do not commute, so this order is part of the meaning of the
          // data.
          for (int j = 1; j <= 3; ++j)
          {
            const double teta = echelle ? a * v(j) : v(j);
            // A null angle is skipped, which leaves the point free of round-off from that axis.
            if (Dabs(teta) <= ConstMath::trespetit) continue;
            const int p = plan[j - 1][0], q = plan[j - 1][1], k = plan[j - 1][2];
            const double c = std::cos(teta), s = std::sin(teta);
            const double Lp = M(p) - C(p), Lq = M(q) - C(q), Lk = M(k) - C(k);
            M(p) = C(p) + Lp * c + Lq * s;
            M(q) = C(q) - Lp * s + Lq * c;
            M(k) = C(k) + Lk;
          }
        }
        break;
      case 4:
        // The cursor moves only here, so the k-th centre at a node takes the k-th supplied
        // position.
        C = *curseur;
        ++curseur;
        break;
      case 5:
        for (int j = 1; j <= dim; ++j)
        {
          const double f = echelle ? a * v(j) : v(j);
          // Each axis has its own factor: with the centre at 1, a coordinate of 3 and a factor of
          // 0.8 the result is 1 + 0.8 * 2 = 2.6. A factor of 1 leaves the coordinate in place, up
          // to round-off.
          M(j) = C(j) + f * (M(j) - C(j));
        }
        break;
      default: break;
    }
  }
  return M;
}

// With echelle false the factor 1 is never used, so the stored values apply exactly as read.
Coordonnee& MvtSolide::AppliqueMvtSolide(Coordonnee& M) const { return Applique(M, 1., false); }

Coordonnee& MvtSolide::AppliqueMvtSolide(Coordonnee& M, const double& a) const { return Applique(M, a, true); }

const Coordonnee& MvtSolide::Premiere_rotation() const
{
  const int dim = ParaGlob::Dimension();
  for (int i = 1; i <= tab_type.Taille(); ++i)
    if (tab_type(i) == 3)
    {
      if (dim == 1)
      {
        std::cout << "\n erreur : pas de rotation en 1D !! " << "\n MvtSolide::Premiere_rotation(..";
        Sortie(1);
      }
      return tab_vect(i);
    }
  // Reached when there is no rotation: the vector of the first operation is returned whatever its
  // kind, so the motion must hold at least one. ExisteUneSeuleRotation can be asked beforehand.
  return tab_vect(1);
}

// Counts operations, not angles: one rotation with three non-null angles counts once, and two
// rotations about the same axis count twice. In dimension 1 the answer is false, as rotations have
// no effect there.
bool MvtSolide::ExisteUneSeuleRotation() const
{
  const int dim = ParaGlob::Dimension();
  if (dim != 2 && dim != 3) return false;
  int nb = 0;
  for (int i = 1; i <= tab_type.Taille(); ++i)
    if (tab_type(i) == 3) ++nb;
  return nb == 1;
}

void MvtSolide::EffaceMvtSolide()
{
  tab_vect.Libere();
  tab_type.Libere();
  ident_centreNoeud.clear();
  lieux_centreNoeud.clear();
  coor_centreNoeud.clear();
}

void MvtSolide::Affiche() const
{
  std::cout << " mouvement_solide_ ";
  // Advances only on type 4 operations, to stay in step with the pairs.
  auto paire = ident_centreNoeud.begin();
  for (int i = 1; i <= tab_type.Taille(); ++i)
  {
    switch (tab_type(i))
    {
      case 1: std::cout << " translation_= " << tab_vect(i); break;
      case 2: std::cout << " centre_= " << tab_vect(i); break;
      case 3: std::cout << " rotation_= " << tab_vect(i); break;
      case 5: std::cout << " homothetie_= " << tab_vect(i); break;
      case 4:
        std::cout << " centre_a_un_noeud=_nom_maille ";
        // a motion read back from a restart file has no pairs
        if (paire != ident_centreNoeud.end())
        {
          std::cout << paire->nom1 << " numnoeud= " << paire->n;
          ++paire;
        }
        break;
      default: break;
    }
  }
  std::cout << " ";
}

namespace {

// Writes the components each followed by a blank, with the precision of computation files.
void EcritValeurs(std::ostream& sort, const Coordonnee& v)
{
  // setprecision is sticky, so sort keeps this precision after the call.
  for (int i = 1; i <= v.Dimension(); ++i) sort << std::setprecision(ParaGlob::NbdigdoCA()) << v(i) << " ";
}

void Menu()
{
  std::cout << "\n (0 ou f)  (fin)               "
            << "\n (1)  translation     "
            << "\n (2)  rotation "
            << "\n (3)  nouveau centre absolu "
            << "\n (4)  centre avec un noeud "
            << "\n (5)  homothetie "
            << "\n (6 ou ? ) informations  "
            << "\n  ";
}

// The keywords shown here have to stay those recognised by Lecture_mouvements_solides.
void Informations()
{
  std::cout << "\n informations sur les mouvements solides"
            << "\n#     --- definition optionnelle de mouvements sodides appliquees au solide ---"
            << "\n    mouvement_solide_              #  mot cle pour definir le debut des mouvements solides "
            << "\n      translation_=  1.   0.  0.   # exemple d'une translation sur x  "
            << "\n      rotation_=     0.1  0.  0.3  # rotation selon x de 0.1 radian, puis selon z (selon y nulle) "
            << "\n      rotation_=     0.1  0.  0.3  en_degre_  # idem mais en degre "
            << "\n      centre_=      0.1  0.1  0.2  # def d'un nouveau centre de rotation pour les rotations a suivre "
            << "\n      centre_noeud_=   3  # idem mais ici le centre de rotation sera le noeud 3 "
            << "\n      centre_noeud_= nom_mail= trap  3  # idem avec un nom de maillage (trap) "
            << "\n      homothetie_=  0.8  1.  1.1   # dilatation -20% sur x, rien sur y, +10% en z "
            << "\n    fin_mouvement_solide_          # mot de fin  de mouvement solide \n\n"
            << "\n#   -- il est possible d'enchainer plusieurs mouvements solides a suivre qui sont dans ce cas execute dans le"
            << "\n#   le meme ordre que la declaration\n"
            << "\n#   -- concernant les rotations: "
            << "\n#   si l'espace est 1D ==> aucune modification du maillage  "
            << "\n#   si l'espace est 2D ==> la rotation prise en compte est uniquement autour de z "
            << "\n#   si l'espace est 3D ==> rotation (si l'angle est non nulle) suivant x puis suivant y puis suivant z ";
}

}  // namespace

// Writes the opening keyword, one record per completed menu choice, then the closing keyword. In
// the choices that write a record, the answers are read before anything goes to sort, so an
// exception during the reading leaves no half-written record.
void MvtSolide::Info_commande_MvtSolide(std::ostream& sort)
{
  const int dim = ParaGlob::Dimension();
  sort << "    mouvement_solide_        ";
  while (true)
  {
    try
    {
      Menu();
      const std::string rep = lect_return_defaut(false, "f");
      const std::string minus = Minuscules(rep);
      // The answer 0 ends the loop here, before the conversion, which is why a 0 reaching the
      // switch means something else.
      if (minus == "f" || minus == "0") break;
      int num = ChangeEntier(rep);
      // Set after the conversion, since "?" is not a number but stands for choice 6.
      if (rep == "?") num = 6;
      if (num < 0 || num > 6)
      {
        std::cout << "\n Erreur on attendait un entier entre 0 et 6 !!, " << "\n redonnez une bonne valeur"
                  << "\n ou taper f ou 0 pour arreter le programme";
        std::cout << "\n le cas " << rep << " n'est pas  traite !!, bizarre, il faut se plaindre !! ";
        continue;
      }
      switch (num)
      {
        case 0: break;  // not a number: the menu again
        case 1:
        {
          std::cout << "\n lecture du vecteur deplacement (" << dim << " reels) ? ";
          Coordonnee v(dim);
          v.Lecture();
          sort << "\n      translation_=  ";
          EcritValeurs(sort, v);
          break;
        }
        case 2:
        {
          std::cout << "\n rotation en radian par defaut, \n voulez vous des degres (rep o ou n) ";
          const bool degre = (lect_return_defaut(true, "n") == "o");
          // Three angles are written in every dimension because the reader expects three. In 2D
          // only the one about z is asked, giving a record such as 0 0 0.1.
          Coordonnee angles(3);
          if (dim == 2)
          {
            std::cout << "\n lecture de l'angle de rotation autour de z: 1 reels) ? ";
            angles(3) = lect_double();
          }
          else if (dim == 3)
          {
            std::cout << "\n lecture du vecteur rotation (" << 3 << " reels) ? ";
            angles.Lecture();
          }
          else
            std::cout << "\n pas de rotation possible en dimension 1 ! ";
          sort << "\n      rotation_=  ";
          EcritValeurs(sort, angles);
          if (degre) sort << " en_degre_ ";
          break;
        }
        case 3:
        {
          std::cout << "\n lecture du nouveau centre absolu (" << dim << " reels) ? ";
          Coordonnee v(dim);
          v.Lecture();
          sort << "\n      centre_=  ";
          EcritValeurs(sort, v);
          break;
        }
        case 4:
        {
          std::cout << "\n lecture du nouveau noeud centre (un numero de noeud) ? ";
          // The number is read as a real and truncated, so 3.7 becomes 3.
          const int numero = static_cast<int>(lect_double());
          std::cout << "\n un nom de maillage (si aucune rep: \"_\" ) ? ";
          std::string nom;
          std::istringstream(lect_chaine()) >> nom;  // one word: the record stays readable
          sort << "\n      centre_noeud_=  ";
          // Without a mesh name only the number is written, which is the short form accepted by
          // the reader.
          if (!nom.empty() && nom != "_") sort << " nom_mail= " << nom << "  ";
          sort << numero << " ";
          break;
        }
        case 5:
        {
          std::cout << "\n lecture du vecteur homothetie (" << dim << " reels) ? ";
          Coordonnee v(dim);
          v.Lecture();
          sort << "\n      homothetie_=  ";
          EcritValeurs(sort, v);
          break;
        }
        case 6: Informations(); break;
        default: break;
      }
    }
    catch (...)
    {
      // An exception that gets past this call brings the menu back; the records already written to
      // sort remain.
      RelanceSiSortie(false);
      std::cout << "\n Erreur on attendait un des mots cles proposes !!, " << "\n redonnez une bonne valeur"
                << "\n ou taper f ou 0 pour sortir ";
    }
  }
  sort << "\n    fin_mouvement_solide_    ";
}

// Only the types and vectors are written. The mesh and node pairs are not part of the record, so
// centres at nodes come back without them.
std::ostream& operator<<(std::ostream& s, const MvtSolide& m)
{
  s << " MvtSolide_  taille: " << m.tab_type.Taille();
  for (int i = 1; i <= m.tab_type.Taille(); ++i) s << " " << m.tab_type(i) << " " << m.tab_vect(i) << " ";
  return s;
}

std::istream& operator>>(std::istream& s, MvtSolide& m)
{
  std::string mot;
  s >> mot;
  if (mot != "MvtSolide_")
  {
    std::cout << "\n erreur en lecture d'un mouvement solide, on a lue " << mot << " au lieu de MvtSolide_ ";
    Sortie(1);
  }
  int n = -1;
  // The word before the count is read and not compared with anything; its place in the record is
  // what matters.
  s >> mot >> n;
  // A count of 0 is valid and gives empty arrays. Testing the stream as well catches a count that
  // could not be read.
  if (!s || n < 0)
  {
    std::cout << "\n erreur en lecture d'un mouvement solide, nombre d'operations lu non valide " << n
              << "\n operator >> (istream & ent, MvtSolide & mvt) " << std::endl;
    Sortie(1);
  }
  // Both arrays take their final size first, because the loop reads straight into their elements.
  m.tab_vect.Change_taille(n);
  m.tab_type.Change_taille(n);
  for (int i = 1; i <= n; ++i) s >> m.tab_type(i) >> m.tab_vect(i);
  return s;
}
