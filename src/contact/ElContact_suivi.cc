// Separation test, linear condition of kinematic contact and imposed force.

#include <algorithm>
#include <cmath>
#include <iostream>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "boundary/ElFrontiere.h"
#include "boundary/Front.h"
#include "elements/Element.h"
#include "contact/ElContact.h"
#include "control/ParaAlgoControle.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "nodes/Condilineaire.h"
#include "nodes/Noeud.h"

Coordonnee ElContact::Normale_courante()
{
  int indic = 0;
  elfront->Eleme()->DernierTangent(w.dr, w.pl, indic, false);
  return Calcul_Normale(noeud->Coord2()->Dimension(), w.pl, w.dr, indic);
}

bool ElContact::Decol()
{
  // a release force is the element's last step: the algorithm releases it once the step
  // is kept, the step needing no new computation without it
  if (liberation.force)
    return false;
  const ParaAlgoControle& pa = ParaAlgoControle::EnVigueur();
  N = Normale_courante();
  // what the element exerts: a separated penalty element exerts nothing, its open gap
  // is the separation
  const double r = -(Force_exercee() * N);
  const double b =
      Valeur_pilotee(fct_nD_contact.fct_nD_penetration_borne_regularisation, pa.Penetration_borne_regularisation());
  if (r <= 0. && force_appliquee)
  {
    nb_decol_tdt = 0;
    return false;
  }
  nb_decol_tdt++;
  const int k = pa.TypeDeDecolement();
  const int nb_maxi = pa.NbDecolAutorise();
  const int niveau = Permet_affichage();
  bool relache = false;
  if (k == 0)
  {
    relache = nb_decol_tdt >= nb_maxi;
    if (relache && niveau > 4)
    {
      std::cout << "\n cas d'une reaction negative:" << -r << ",  nb decollement  (" << nb_decol_tdt
                << "): >= le nombre de decollement (" << nb_maxi << ") tolere ";
      Affiche(1);
    }
  }
  else
  {
    relache = gap_tdt > k * std::abs(b) && nb_decol_tdt >= nb_maxi;
    if (relache && niveau > 4)
    {
      std::cout << "\n cas d'une reaction negative:" << -r << ", et "
                << "d'un gap > Dabs(borne_regularisation) (" << std::abs(b) << " * typededecolement (" << k
                << "),  nb decollement (" << nb_decol_tdt << "): >= le nombre de decollement (" << nb_maxi
                << ") tolere ";
      Affiche(1);
    }
  }
  if (relache && niveau > 6)
  {
    if (k != 0)
      std::cout << "\n gap_tdt= " << gap_tdt << ", force de contact: " << force_contact;
    else
      std::cout << "\n force de contact: " << force_contact;
    std::cout << "\n normale: " << N << "\n intensite du contact (r = - force_contact * N;) " << r;
  }
  return relache;
}

Condilineaire ElContact::ConditionLi(int nb_assemb, int direction)
{
  ElFrontiere* B = elfront->Eleme();
  const Tableau<Noeud*>& tn = B->TabNoeud();
  const int n = tn.Taille();
  // the position unknowns: X3 is not one in axisymmetry
  const int d = ParaGlob::AxiSymetrie() ? noeud->Coord2()->Dimension() - 1 : noeud->Coord2()->Dimension();
  const bool seul_esclave = (cas_solide == 1);
  int s = noeud->NB_ddl_actif_casAssemb(nb_assemb);
  if (!seul_esclave)
    for (int m = 1; m <= n; m++)
      s += tn(m)->NB_ddl_actif_casAssemb(nb_assemb);
  Tableau<int> pt(s);
  Vecteur val(s, 0.);
  Tableau<Enum_ddl> t_enu(s);
  Tableau<Noeud*> t_noeud(seul_esclave ? 1 : n + 1);
  // a tie in one direction: its unit vector takes the place of the normal
  Coordonnee normale = Normale_courante();
  if (direction > 0)
  {
    normale.Zero();
    normale(direction) = 1.;
  }

  const int rang = noeud->Position_ddl(X1, nb_assemb);
  if (rang == -1)
  {
    std::cout << "\nErreur : ddl X1 inexistant  pour le cas de charge " << nb_assemb << std::endl
              << "ElContact::ConditionLi(int nb_assemb) 1\n";
    Sortie(1);
  }
  const int p0 = rang - 1;
  const int pos = noeud->Pointeur_assemblage(X1, nb_assemb);
  if (pos == -1)
  {
    std::cout << "\nErreur : ddl X1 inexistant  pour le cas de charge " << nb_assemb << std::endl
              << "ElContact::ConditionLi(int nb_assemb) 2\n";
    Sortie(1);
  }
  const int a0 = pos - 1;
  int j = 0;
  double maxi = 0.;
  for (int k = 1; k <= d; k++)
  {
    const Enum_ddl e = static_cast<Enum_ddl>(X1 + k - 1);
    if (!noeud->Ddl_fixe(e) && std::abs(normale(k)) > maxi)
    {
      maxi = std::abs(normale(k));
      j = k;
    }
  }
  if (j == 0)
  {
    std::cout << "\n erreur dans les conditions lineaire de contact, "
              << " soit les trois ddl de deplacement du noeud esclave  sont tous bloque, "
              << " soit le vecteur normal a la surface maitre = 0 \n";
    noeud->Affiche(0);
    std::cout << "\n et la normal : " << normale << "ElContact::ConditionLi()" << std::endl;
    Sortie(1);
  }
  const int ct = Recup_et_mise_a_jour_type_contact();
  if (ct == 1 || ct == 3)
    noeud->Change_fixe(static_cast<Enum_ddl>(X1 + j - 1), true);
  int l = 1;
  for (int c = 0; c < d; c++, l++)
  {
    const int k = (j - 1 + c) % d + 1;
    val(l) = normale(k);
    pt(l) = a0 + k;
    t_enu(l) = static_cast<Enum_ddl>(X1 + k - 1);
  }
  t_noeud(1) = noeud;
  if (!seul_esclave)
  {
    const Vecteur& phi = B->Phi();
    for (int m = 1; m <= n; m++)
    {
      Noeud* nm = tn(m);
      t_noeud(m + 1) = nm;
      const int pm = nm->Pointeur_assemblage(X1, nb_assemb);
      if (pm == -1)
      {
        std::cout << "\nErreur : ddl X1 inexistant  pour le cas de charge " << nb_assemb << std::endl
                  << "ElContact::ConditionLi(int nb_assemb) 3\n";
        Sortie(1);
      }
      for (int k = 1; k <= d; k++, l++)
      {
        val(l) = -normale(k) * phi(m);
        pt(l) = pm - 1 + k;
        t_enu(l) = static_cast<Enum_ddl>(X1 + k - 1);
      }
    }
  }
  // Entries beyond the positions keep their zero coefficient.
  for (; l <= s; l++)
    t_enu(l) = NU_DDL;
  return Condilineaire(t_enu, pt, val, 0.0, p0 + j, t_noeud);
}

void ElContact::Change_force(const Coordonnee& F)
{
  force_contact = F;
  force_appliquee = true;
  a_appuye = true;
  const Coordonnee normale = Normale_courante();
  F_N_max = F * normale;
  // the norm of what is left of F off the normal: the root of |F|^2 - F_N^2 would turn the
  // rounding of a force along the normal into a tangential part of sqrt(eps) |F|
  Coordonnee tangente = normale;
  tangente *= -F_N_max;
  tangente += F;
  F_T_max = tangente.Norme();
  // the master nodes carry the opposite of the slave's force, shared as the point is on the face
  const Vecteur& phi = elfront->Eleme()->Phi();
  for (int r = 1; r <= tabForce_cont.Taille() && r <= phi.Taille(); r++)
  {
    tabForce_cont(r) = F;
    tabForce_cont(r) *= -phi(r);
  }
}

void ElContact::Force_par_conditions(const Coordonnee& R, const bool* libre)
{
  const Coordonnee normale = Normale_courante();
  const int d = R.Dimension();
  Coordonnee F(d);
  if (cas_collant)
  {
    // one condition per free direction: each takes its component of the residual
    for (int k = 1; k <= d; k++)
      if (libre[k - 1])
        F(k) = R(k);
  }
  else
  {
    // frictionless: the condition's reaction is along the normal; the free directions
    // give its intensity, the others also carry the supports' reactions
    double rn = 0., nn = 0.;
    for (int k = 1; k <= d && k <= normale.Dimension(); k++)
      if (libre[k - 1])
      {
        rn += R(k) * normale(k);
        nn += normale(k) * normale(k);
      }
    if (nn > 0.)
      for (int k = 1; k <= d && k <= normale.Dimension(); k++)
        F(k) = rn / nn * normale(k);
  }
  Change_force(F);
}

namespace {

const char* Mots_interne(int cas)
{
  switch (cas)
  {
    case 1: return " (le point est interne a l'element) ";
    case 2: return " (le point est sur la frontiere a la prec pres) ";
    default: return " (le point est externe a l'element) ";
  }
}

// The tolerance on the face's coordinates for a point past its border: the accuracy of a
// point on the boundary over the face's size, at least prec.
double Tolerance_bord(const ParaAlgoControle& pa, const ElFrontiere& B, double prec)
{
  const double d = B.MaxDiagonale_tdt();
  return d > 0. ? std::max(prec, pa.Precision_pt_sur_front(d) / d) : prec;
}

// The margin of the search box of a face (a share of its size), as a tolerance on the
// face's coordinates, at least prec.
double Marge_bord(const ParaAlgoControle& pa, double prec)
{
  return std::max(prec, pa.Extra_boite_prelocalisation() - 1.);
}

// How far the current point of B lies off it, in its coordinates (0 on it): the least
// tolerance that InSurf accepts, to a relative 1e-6.
double Exces_bord(const ElFrontiere& B)
{
  if (B.InSurf(0.))
    return 0.;
  double bas = 0., haut = 1.;
  while (!B.InSurf(haut) && haut < 1e6) haut *= 2.;
  while (haut - bas > 1e-6 * haut)
  {
    const double milieu = 0.5 * (bas + haut);
    (B.InSurf(milieu) ? haut : bas) = milieu;
  }
  return haut;
}

}  // namespace

bool ElContact::Appuie() const
{
  if (gap_tdt < 0.)
    return true;
  return force_appliquee && force_contact.Dimension() == N.Dimension() && N.Dimension() > 0 && force_contact * N > 0.;
}

bool ElContact::Au_dela_de_sa_marge() const
{
  if (elfront->Angle_mort())
    return false;
  const ParaAlgoControle& pa = ParaAlgoControle::EnVigueur();
  const double prec = pa.PointInternePrecThetaiInterne();
  const ElFrontiere& B = *elfront->Eleme();
  return !(B.InSurf(Tolerance_bord(pa, B, prec)) || (Appuie() && B.InSurf(Marge_bord(pa, prec))));
}

int ElContact::Test_interne(Front* f, const char* libelle, int niveau)
{
  const int cas = f->PtEI()->Interne_tdt(*noeud->Coord2(), nullptr);
  if (niveau > 5)
  {
    std::cout << libelle << cas;
    if (cas < 0 || cas > 2)
    {
      std::cout << "\n **** erreur le retour cas = " << cas << " de la methode elfront->PtEI()->Interne_tdt(... "
                << " n'est pas normal on ne peut pas continuer ! ";
      Sortie(1);
    }
    std::cout << Mots_interne(cas);
  }
  return cas;
}

bool ElContact::Tenu_par_angle_mort(const Front& f, int cas, const Coordonnee& P) const
{
  if (cas == 1)
    return true;
  if (cas != 2 || P.Dimension() == 0)
    return false;
  double longueur = const_cast<Front&>(f).Eleme()->MaxDiagonale_tdt();
  if (const Tableau<Front*>* voisins = const_cast<Front&>(f).TabMitoyen())
    for (int i = 1; i <= voisins->Taille(); i++)
      longueur = std::max(longueur, (*voisins)(i)->Eleme()->MaxDiagonale_tdt());
  Coordonnee d = *noeud->Coord2();
  d -= P;
  return d.Norme() <= ParaAlgoControle::EnVigueur().Precision_pt_sur_front(longueur);
}

void ElContact::Passe_sur(const Front& f, int i, int niveau, bool message_avant)
{
  if (message_avant && niveau > 2)
  {
    std::cout << "\n       >> change front. du noeud  " << noeud->Num_noeud() << " mail= " << noeud->Num_Mail()
              << " ==>  ";
    elfront->Affiche(1);
    if (niveau > 4)
      std::cout << " ( mitoyen: " << i << " )";
  }
  Change_frontiere(f);
  if (niveau > 2)
  {
    std::cout << " --> nevez ";
    elfront->Affiche(1);
  }
}

int ElContact::Actualisation(bool converge)
{
  const ParaAlgoControle& pa = ParaAlgoControle::EnVigueur();
  const int niveau = Permet_affichage();
  const int kmax = pa.NB_change_frontiere_max();
  const double prec = pa.PointInternePrecThetaiInterne();
  const int dim = ParaGlob::Dimension();
  if (actif == 0)
    std::cout << "\n ElContact::Actualisation(., actif=  " << actif
              << " l'element n'est pas actif, ce n'est pas normal, Actualisation ne s'applique "
              << " qu'a un element actif ! ";
  if (niveau > 4)
  {
    std::cout << "\n   -- ElContact::Actualisation ";
    Affiche(1);
  }
  int r = 0;
  const Coordonnee N0 = N;
  Coordonnee M;
  Coordonnee V;
  const Coordonnee& X = *noeud->Coord2();
  ElFrontiere* B = elfront->Eleme();
  const Tableau<Front*>* mitoyens = elfront->TabMitoyen();
  // a change of boundary may delete the one B and mitoyens belong to: both then follow the
  // boundary taken
  auto passe_sur = [&](const Front& f, int i, bool message_avant) {
    Passe_sur(f, i, niveau, message_avant);
    B = elfront->Eleme();
    mitoyens = elfront->TabMitoyen();
  };
  // M met along V from the node's position at t+dt: the node then moves along that V only
  // (V_M, the V of the intersection that gave M, V changing with the boundaries tried), so
  // the following never undoes its move across the normal.
  bool le_long_de_V = false;
  Coordonnee V_M;
  // A temporary element on an ordinary neighbour: its intersection, accepted when on it;
  // its boundary, placed at that point, is the one the element then takes.
  std::unique_ptr<Front> voisin;
  auto essai_voisin = [&](Front* Fi) {
    ElContact T(Fi, noeud, fct_nD_contact, Fi, 0);
    const Coordonnee P = T.Intersection(V, true, true);
    if (P.Dimension() != 0 && T.Intersection_convergee() &&
        (T.Elfront()->Eleme()->InSurf(prec) || nb_change_frontiere > kmax))
    {
      M = P;
      le_long_de_V = true;
      V_M = V;
      voisin = std::make_unique<Front>(*T.Elfront());
      return true;
    }
    return false;
  };
  // The node given to a neighbouring face that is no dead angle: the first whose point lies
  // on it, within the accuracy of a point on a face or, while the node presses (appuie),
  // within the margin of the face's box where admise(face) agrees; the element then passes
  // onto that face.
  auto rendu_a_une_face = [&](bool appuie, auto&& admise) {
    if (mitoyens == nullptr)
      return false;
    for (int i = 1; i <= mitoyens->Taille(); i++)
    {
      Front* Fi = (*mitoyens)(i);
      if (Fi->Angle_mort())
        continue;
      ElContact T(Fi, noeud, fct_nD_contact, Fi, 0);
      const Coordonnee P = T.Intersection(V, true, true);
      const ElFrontiere& Bi = *T.Elfront()->Eleme();
      if (P.Dimension() != 0 && T.Intersection_convergee() &&
          (Bi.InSurf(Tolerance_bord(pa, Bi, prec)) || (appuie && Bi.InSurf(Marge_bord(pa, prec)) && admise(Bi))))
      {
        M = P;
        le_long_de_V = true;
        V_M = V;
        voisin = std::make_unique<Front>(*T.Elfront());
        passe_sur(*voisin, i, true);
        return true;
      }
    }
    return false;
  };
  const auto toute_face = [](const ElFrontiere&) { return true; };
  if (elfront->Angle_mort())
  {
    if (B->TypeFrontiere() == "FrontPointF")
    {
      N = Normale_courante_noeud();
      V = N;
      M = B->Ref();
      r = -1;
      // As at an edge: a zone face holding the corner takes the node back. The corner's
      // normal, between those of its faces, would push a node that presses there off the
      // face it came from.
      if (rendu_a_une_face(Appuie(), toute_face))
        r = 2;
      int cas = r == 2 ? 1 : Test_interne(elfront, " Frontiere: FrontPointF -> test Interne_tdt ? cas= ", niveau);
      if (r != 2 && !Tenu_par_angle_mort(*elfront, cas, M))
        cas = 0;
      if (r != 2 && nb_change_frontiere > std::abs(kmax))
      {
        cas = 1;
        if (niveau > 5)
          std::cout << "\n     >>  nb_change_frontiere: " << nb_change_frontiere << " > nb_change_frontiere_max ("
                    << kmax << ") "
                    << " on impose cas = 1 (c-a-d le point est interne a l'element)";
      }
      if (r != 2 && cas != 0)
        r = 1;
    }
    else
    {
      if (B->Type_geom_front() != LIGNE)
      {
        std::cout << "\n *** cas element Angle_mort actuellement non implante: , " << B->TypeFrontiere()
                  << "\n ElContact::Actualisation()";
        Sortie(1);
      }
      Droite dr;
      Plan pl;
      N = Calcul_Normale(dim, pl, dr, 1);
      V = N;
      // A zone face holding the edge takes the node (as the face keeps a node that
      // presses): the edge only stands in where no face reaches the node, and a node at the
      // master's outer edge lies on both.
      if (r == 0 && rendu_a_une_face(Appuie(), toute_face))
        r = 2;
      const int cas =
          r != 0 ? 1 : Test_interne(elfront, " Frontiere: Front Ligne -> test Interne_tdt ? cas= ", niveau);
      if (r == 0 && cas != 0)
      {
        Coordonnee P(dim);
        const bool sur = B->Projection_normale(X, P) && Tenu_par_angle_mort(*elfront, cas, P);
        if (sur)
        {
          r = 1;
          M = P;
        }
        if (niveau > 5)
          std::cout << " puis projection du noeud sur le segment -> :  "
                    << (sur ? " appartient au segment " : " hors segment ! ");
        if (nb_change_frontiere > std::abs(kmax))
        {
          // Without a projection point the contact point of t is kept (r = -1): the node is
          // never moved onto an empty point.
          r = (M.Dimension() != 0) ? 1 : -1;
          if (niveau > 5)
            std::cout << "\n     >>  nb_change_frontiere: " << nb_change_frontiere << " > nb_change_frontiere_max ("
                      << kmax << ") "
                      << " on impose  quele point est interne a l'element)";
        }
      }
    }
    if (r != 1 && r != 2 && mitoyens != nullptr)
      for (int i = 1; i <= mitoyens->Taille(); i++)
      {
        Front* Fi = (*mitoyens)(i);
        ElFrontiere* Bi = Fi->Eleme();
        if (niveau > 5)
          std::cout << "\n      >> test de l'element voisin " << i << " : ";
        if (Fi->Angle_mort() && Bi->TypeFrontiere() == "FrontPointF")
        {
          const int cas = Test_interne(Fi, " Interne_tdt (FrontPointF) sur mitoyen angle mort d'angle mort ? cas= ",
                                       niveau);
          if (Tenu_par_angle_mort(*Fi, cas, Bi->Ref()))
          {
            M = Bi->Ref();
            passe_sur(*Fi, i, true);
            r = 2;
            break;
          }
        }
        else if (Fi->Angle_mort())
        {
          if (Bi->Type_geom_front() != LIGNE)
          {
            std::cout << "\n *** cas element Angle_mort actuellement non implante: , " << Bi->TypeFrontiere()
                      << "\n ElContact::Actualisation(...";
            Sortie(1);
          }
          const int cas = Fi->PtEI()->Interne_tdt(X, nullptr);
          if (cas != 0)
          {
            Coordonnee P(dim);
            if (Bi->Projection_normale(X, P) && Tenu_par_angle_mort(*Fi, cas, P))
            {
              M = P;
              passe_sur(*Fi, i, true);
              r = 2;
              break;
            }
          }
        }
        else if (essai_voisin(Fi))
        {
          passe_sur(*voisin, i, false);
          if (niveau > 2)
          {
            std::cout << "\n       >> change front. du noeud  " << noeud->Num_noeud() << " mail= "
                      << noeud->Num_Mail() << " ==>  ";
            elfront->Affiche(1);
            if (niveau > 4)
              std::cout << " ( mitoyen: " << i << " )";
          }
          r = 2;
          break;
        }
      }
  }
  else
  {
    Coordonnee Nr, Mr;
    Vecteur phi;
    RecupInfo(Nr, Mr, phi, false);
    V = Nr;
    M = Intersection(V, false, true);
    // a search that did not reach the path gives no point on the face: the neighbours may
    // take the node, else the point of t stays
    const bool sur_B = Intersection_convergee();
    if (M.Dimension() == 0)
      r = 0;
    else
    {
      r = -1;
      if (sur_B)
      {
        le_long_de_V = true;
        V_M = V;
      }
      else
        M = Coordonnee();
      if (sur_B && (B->InSurf(prec) || nb_change_frontiere > std::abs(kmax)))
        r = kmax > 0 ? 1 : 0;
      else if (mitoyens != nullptr)
      {
        // A dead angle stands in only where the face no longer holds the node: a node past
        // the face's border by less than the accuracy of a point on it is the face's (the
        // normal of a corner, between those of its faces, would push a node that presses
        // there off the face it came from).
        const bool tenu_par_sa_face = sur_B && B->InSurf(Tolerance_bord(pa, *B, prec));
        for (int i = 1; i <= mitoyens->Taille(); i++)
        {
          Front* Fi = (*mitoyens)(i);
          ElFrontiere* Bi = Fi->Eleme();
          if (niveau > 5)
            std::cout << "\n      >> test de l'element voisin " << i << " : ";
          bool accepte = false;
          if (Fi->Angle_mort())
          {
            if (tenu_par_sa_face)
            {
              if (niveau > 5)
                std::cout << " angle mort non essaye (le noeud est tenu par sa frontiere) ";
              continue;
            }
            if (Bi->TypeFrontiere() != "FrontPointF")
            {
              std::cout << "\n *** cas element Angle_mort actuellement non implante: , " << Bi->TypeFrontiere()
                        << "\n ElContact::Actualisation()";
              Sortie(1);
            }
            V = Normale_courante_noeud();
            if (Tenu_par_angle_mort(*Fi, Test_interne(Fi, " Interne_tdt sur mitoyen d'angle mort ? cas= ", niveau),
                                    Bi->Ref()))
            {
              M = Bi->Ref();
              le_long_de_V = false;
              accepte = true;
            }
          }
          else if (essai_voisin(Fi))
          {
            accepte = true;
            if (niveau > 5)
              std::cout << " intersection ok ";
          }
          if (accepte)
          {
            if (niveau > 3)
            {
              std::cout << "\n   change front. du noeud  " << noeud->Num_noeud() << " mail= " << noeud->Num_Mail()
                        << " ==  ";
              elfront->Affiche(1);
              if (niveau > 4)
                std::cout << " ( mitoyen: " << i << " )";
            }
            passe_sur(voisin ? *voisin : *Fi, i, false);
            r = 2;
            break;
          }
        }
      }
      // A node that its face holds only within the margin (it slid off the face while
      // pressing) goes to a face around it that holds it within the accuracy of a point on a
      // face: a neighbour, or a face sharing a corner of its face (a node that slid off near
      // a corner); it would else end on the face's extension, under the slope of the wrong face.
      if (r == -1 && sur_B && mitoyens != nullptr && !B->InSurf(Tolerance_bord(pa, *B, prec)))
      {
        const Tableau<Noeud*>& coins = B->TabNoeud_const();
        auto touche_B = [&](Front* f) {
          const Tableau<Noeud*>& t = f->Eleme()->TabNoeud_const();
          for (int a = 1; a <= t.Taille(); a++)
            for (int b = 1; b <= coins.Taille(); b++)
              if (t(a) == coins(b))
                return true;
          return false;
        };
        using Cle = std::pair<const Element*, int>;
        auto cle = [](const Front* f) { return Cle(f->PtEI(), f->Num_frontiere()); };
        std::set<Cle> vus{cle(elfront)};
        std::vector<Front*> autour;
        for (int i = 1; i <= mitoyens->Taille(); i++)
          if (vus.insert(cle((*mitoyens)(i))).second)
            autour.push_back((*mitoyens)(i));
        // the whole fan around each corner: the neighbours' neighbours that share a corner
        for (std::size_t i = 0; i < autour.size(); i++)
          if (const Tableau<Front*>* tm = autour[i]->TabMitoyen())
            for (int j = 1; j <= tm->Taille(); j++)
              if (touche_B((*tm)(j)) && vus.insert(cle((*tm)(j))).second)
                autour.push_back((*tm)(j));
        for (Front* Fj : autour)
        {
          if (Fj->Angle_mort())
            continue;
          ElContact T(Fj, noeud, fct_nD_contact, Fj, 0);
          const Coordonnee P = T.Intersection(Nr, true, true);
          const ElFrontiere& Bj = *T.Elfront()->Eleme();
          if (P.Dimension() != 0 && T.Intersection_convergee() && Bj.InSurf(Tolerance_bord(pa, Bj, prec)))
          {
            M = P;
            V = Nr;
            le_long_de_V = true;
            V_M = V;
            voisin = std::make_unique<Front>(*T.Elfront());
            passe_sur(*voisin, 0, true);
            r = 2;
            break;
          }
        }
      }
      // A step longer than the neighbour faces: the faces beyond them, nearest first, the
      // first whose intersection lies on it taking the node
      if (r == -1 && mitoyens != nullptr && Au_dela_de_sa_marge())
      {
        using Cle = std::pair<const Element*, int>;
        auto cle = [](const Front* f) { return Cle(f->PtEI(), f->Num_frontiere()); };
        std::set<Cle> vus{cle(elfront)};
        std::vector<Front*> rang;
        for (int i = 1; i <= mitoyens->Taille(); i++)
          if (vus.insert(cle((*mitoyens)(i))).second)
            rang.push_back((*mitoyens)(i));
        Front* pris = nullptr;
        while (pris == nullptr && !rang.empty())
        {
          std::vector<Front*> suivant;
          for (Front* F : rang)
          {
            const Tableau<Front*>* tm = F->TabMitoyen();
            if (tm == nullptr)
              continue;
            for (int j = 1; j <= tm->Taille() && pris == nullptr; j++)
            {
              Front* Fj = (*tm)(j);
              if (!vus.insert(cle(Fj)).second)
                continue;
              suivant.push_back(Fj);
              ElContact T(Fj, noeud, fct_nD_contact, Fj, 0);
              const Coordonnee P = Fj->Angle_mort() ? Coordonnee() : T.Intersection(V, true, true);
              if (P.Dimension() != 0 && T.Intersection_convergee() && T.Elfront()->Eleme()->InSurf(prec))
              {
                M = P;
                le_long_de_V = true;
                V_M = V;
                voisin = std::make_unique<Front>(*T.Elfront());
                pris = Fj;
              }
            }
            if (pris != nullptr)
              break;
          }
          rang.swap(suivant);
        }
        if (pris != nullptr)
        {
          passe_sur(*voisin, 0, true);
          r = 2;
        }
      }
      // No face holds the node's point strictly: a neighbour that holds it within the
      // accuracy of a point on a face takes it (a node sliding along an outer edge of the
      // master meets the next face off its border by the rounding of its path along the
      // normal of the face it leaves)
      // or, in a balanced state while the node presses, within the margin of a face past
      // an outer edge, when it lies less far off that face than off its own (it is not
      // sent back)
      if (r == -1 && mitoyens != nullptr && Au_dela_de_sa_marge())
      {
        const double exces = Exces_bord(*B);
        if (rendu_a_une_face(converge && Appuie(), [&](const ElFrontiere& Bi) { return Exces_bord(Bi) < exces; }))
          r = 2;
      }
      // No neighbour takes the node: past the face (an outer edge of the master) by less
      // than the point's accuracy on the face, or, while it still presses on the face, by
      // less than the margin the search gives the face's box, the node stays on it.
      if (r == -1 && !Au_dela_de_sa_marge())
        r = kmax > 0 ? 1 : 0;
    }
  }
  if (r != 0 && M.Dimension() == 0)
  {
    r = -1;  // nothing to move onto: the point of t stays
    if (Mt.Dimension() != 0)
      Mtdt = Mt;
  }
  if (r != 0 && M.Dimension() != 0)
  {
    Mtdt = M;
    point_de_t = false;
    const int ct = Recup_et_mise_a_jour_type_contact();
    if (ct == 1 || ct == 3 || ct == 4)
    {
      M_noeud_tdt_avant_projection = X;
      const Coordonnee ancienne = X;
      // the foot of M on the path: M lies on it up to the accuracy of the point on the face
      Coordonnee cible = M;
      const double v2 = le_long_de_V ? V_M * V_M : 0.;
      if (v2 > 0.)
        cible = ancienne + (((M - ancienne) * V_M) / v2) * V_M;
      for (int k = dim; k >= 1; k--)
      {
        const Enum_ddl e = static_cast<Enum_ddl>(X1 + k - 1);
        if (!noeud->Ddl_fixe(e))
          noeud->Change_val_tdt(e, cible(k));
      }
      esclave_place_apres_validation = true;
      if (niveau > 6)
        std::cout << "\n   actualisation du noeud esclave " << noeud->Num_noeud() << " mail= " << noeud->Num_Mail()
                  << " ancienne position " << ancienne << "  nouvelle position " << *noeud->Coord2();
    }
  }
  else if (r == 0)
  {
    if (Mt.Dimension() != 0)
      Mtdt = Mt;
    N = N0;
  }
  if (niveau > 4)
  {
    std::cout << ": noeud  " << noeud->Num_noeud() << " mail= " << noeud->Num_Mail() << ", intersec=  " << r;
    switch (r)
    {
      case 0: std::cout << " (pas d'intersection trouvé)"; break;
      case 1: std::cout << " (contact ok sur l'élément)"; break;
      case -1: std::cout << " (contact ok mais hors de l'élément)"; break;
      default: std::cout << " (changement de frontière, et contact ok sur la nouvelle frontière)"; break;
    }
  }
  return r;
}
